#include "tools/tool_hooks.h"

#include <gtest/gtest.h>

#include "app/wizard_hooks.h"
#include "tool_page_fixture.h"
#include "tools/threadmill_list.h"

namespace {

class ToolHooks : public ToolPageTest {
 protected:
  ToolHooks() {
    ToolRecord r = metricThreadmill(10, 1.5, 7.8, "E10");
    r.picture_1 = 3;
    r.picture_2 = 12;
    r.link = "https://www.example.com/e10.html";
    add(r);
    chooseMetricThread("M10", "1.5", false);
    wizard.currentPage = 1;
    installToolHooks(hooks, page);
  }

  WizardHooks hooks;
};

TEST_F(ToolHooks, ReachTheThreadmillPage) {
  runHook(hooks.fillThreadmillList);
  ASSERT_EQ(form.control(ctl::kThreadmillList).entries.size(), 1u);
  EXPECT_EQ(wizard.selectedThreadmill, 1);
  memory.pictures = {};
  runHook(hooks.showThreadmillPictures);
  EXPECT_EQ(memory.pictures.type_picture, 3);
  EXPECT_EQ(memory.pictures.detail_picture, 12);
}

TEST_F(ToolHooks, ReachTheWorkMaterialPage) {
  wizard.selectedThreadmill = 1;
  wizard.currentPage = 2;
  form.setChoice(ctl::kPassCount, 1);
  runHook(hooks.rebuildMaterialList);
  EXPECT_TRUE(form.control(ctl::kMaterial).entries.empty()) << "no feed/speed data";
  runHook(hooks.computePassData);
  EXPECT_TRUE(form.control(ctl::kPass1).visible);
  form.setChoice(ctl::kPassCount, 0);
  runHook(hooks.computeCuttingData);
  EXPECT_FALSE(form.control(ctl::kPass1).visible);
}

}  // namespace
