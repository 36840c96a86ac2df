// SPDX-License-Identifier: MIT
#pragma once
// A small scene with what the menu panels build on: "GameManager" with its music
// source, the menu page, the interface sound source on "Bot1" and a bidding panel
// with its slider, switched off as the table is before a match.
#include "app/ArtNames.h"
#include "app/MenuPanels.h"
#include "app/TableSpine.h"
#include "menus/UIScript.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "support/Harness.h"

namespace tt::test {

inline void BuildMenuFixture(Scene& scene) {
  auto& manager = scene.CreateObject(std::string(names::GameManager));
  manager.SetTag(std::string(tags::GameManager));
  auto& music = manager.AddComponent<SoundSource>();
  music.clip = art::MusicA;
  music.loop = true;
  TableSpine spine;
  auto& page = scene.CreateObject("MenuPage");
  page.AddComponent<Canvas>();
  spine.menuPage = &page;
  spine.interfaceSource = &scene.CreateObject(std::string(seats::Bot1)).AddComponent<SoundSource>();
  auto& table = scene.CreateObject("TableCanvas");
  table.AddComponent<Canvas>();
  auto& panel = scene.CreateObject(std::string(names::BidPanel), &table);
  panel.AddComponent<UiRect>(UiRect::At({0.5f, 0.5f}, {0, -100}, {1100, 400}));
  auto& sliderObject = scene.CreateObject(std::string(names::BidSlider), &panel);
  sliderObject.AddComponent<UiRect>(UiRect::At({0.5f, 0.5f}, {0, 0}, {1000, 60}));
  auto& slider = sliderObject.AddComponent<Slider>();
  slider.minValue = 1;
  slider.maxValue = 13;
  slider.SetValue(1);
  table.SetActive(false);
  spine.bidPanel = &panel;
  spine.bidSlider = &slider;
  BuildMenuPanels(scene);
  spine.menu = manager.GetComponent<UIScript>();
  spine.creditsPanel = &scene.RequireAny(names::CreditsPanel);
  HandOut(spine);
}

// Opens the settings tray and lets its opening clip run.
inline void OpenSettings(Harness& h) {
  h.Tap("SettingsButton");
  h.Seconds(0.5);
}

}  // namespace tt::test
