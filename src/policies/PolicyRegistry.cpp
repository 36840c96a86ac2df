// SPDX-License-Identifier: MIT
#include "policies/PolicyRegistry.h"

#include <array>

#include "policies/ClassicPolicy.h"
#include "policies/EasyPolicy.h"
#include "policies/HardPolicy.h"
#include "policies/RandomPolicy.h"

namespace tt::policies {

namespace {

// Turns a policy's name into a new policy object. Each table entry holds a name and a pointer to
// one instance of this template, so no policy is constructed until MakePolicy finds the name and
// calls that pointer; the caller then owns the result.
template <class P>
std::unique_ptr<Policy> Make() {
  return std::make_unique<P>();
}

// Names match exactly, case included; "classic" and "normal" build the same class.
constexpr std::array kPolicies{
    PolicyEntry{"classic", "the table's computer seat", &Make<ClassicPolicy>},
    PolicyEntry{"random", "a uniformly random legal move", &Make<RandomPolicy>},
    PolicyEntry{"easy", "the Easy level: a beginner who bids its honours and plays high or low", &Make<EasyPolicy>},
    PolicyEntry{"normal", "the Normal level: the table's computer seat", &Make<ClassicPolicy>},
    PolicyEntry{"hard", "the Hard level: plays out sampled deals of the unseen cards", &Make<HardPolicy>},
};

}  // namespace

std::span<const PolicyEntry> AllPolicies() { return kPolicies; }

std::unique_ptr<Policy> MakePolicy(std::string_view name) {
  for (const PolicyEntry& entry : kPolicies) {
    if (entry.name == name) return entry.make();
  }
  return nullptr;
}

}  // namespace tt::policies
