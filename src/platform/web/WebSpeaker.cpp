// SPDX-License-Identifier: MIT
#include "platform/web/WebSpeaker.h"

#include <string>

#include "platform/web/WebPage.h"

namespace tt {

// Passes the sentence to the page as an "announce" message, in a string made for the call.
void WebSpeaker::Say(std::string_view sentence) { WebPage::Tell("announce", std::string(sentence)); }

}  // namespace tt
