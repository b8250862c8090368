#include <VelkDynamicsDebugDrawer.h>

#include "../ImportExport/ImportExportTestTools.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_TextLabel.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Prs3d_Presentation.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace
{
  using ColoredNode = VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs::ColoredNode;

  std::array<int, 4> colorOf(const ColoredNode& theNode)
  {
    return {theNode.Color[0], theNode.Color[1], theNode.Color[2], theNode.Color[3]};
  }

  struct DrawerFixture : public testing::Test
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<AIS_InteractiveContext> Ctx = new AIS_InteractiveContext(Viewer);
    VelkDynamicsDebugDrawer Drawer;

    ~DrawerFixture() override { Drawer.FrameClear(Ctx.get()); }

    int nbDisplayed() const
    {
      AIS_ListOfInteractive aShown;
      Ctx->DisplayedObjects(aShown);
      return aShown.Extent();
    }
  };
} // namespace

TEST(VelkDynamicsDebugDrawer, ColoursAreClampedBeforePacking)
{
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case
  {
    btVector3 Color;
    std::array<int, 4> Bytes;
  };
  const Case THE_CASES[] = {
    {btVector3(1.0f, 0.5f, 0.0f), {255, 127, 0, 255}},
    {btVector3(1.5f, -0.2f, 0.999f), {255, 0, 254, 255}},
    {btVector3(aNaN, 2e30f, -2e30f), {0, 255, 0, 255}},
  };
  VelkDynamicsDebugDrawer aDrawer;
  aDrawer.FrameBegin(quorvane::handle<AIS_InteractiveContext>());
  for (const Case& aCase : THE_CASES)
    aDrawer.drawLine(btVector3(0, 0, 0), btVector3(1, 0, 0), aCase.Color);
  aDrawer.drawLine(btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(1, 0, 0), btVector3(0, 0, 1));
  const std::vector<ColoredNode>& aNodes = aDrawer.Presentation()->Lines()->Nodes();
  ASSERT_EQ(aNodes.size(), 8u);
  for (size_t aCase = 0; aCase < 3; ++aCase)
  {
    EXPECT_EQ(colorOf(aNodes[2 * aCase]), THE_CASES[aCase].Bytes) << aCase;
    EXPECT_EQ(colorOf(aNodes[2 * aCase + 1]), THE_CASES[aCase].Bytes) << aCase;
  }
  // a colour per end
  EXPECT_EQ(colorOf(aNodes[6]), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(colorOf(aNodes[7]), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(aNodes[7].Position[0], 1.0f);
}

TEST_F(DrawerFixture, FrameOfLinesAndPoints)
{
  Drawer.FrameBegin(Ctx);
  Drawer.drawLine(btVector3(0, 0, 0), btVector3(1, 2, 3), btVector3(0, 1, 0));
  Drawer.drawContactPoint(btVector3(4, 5, 6), btVector3(0, 0, 1), 0.1f, 1, btVector3(1, 1, 0));
  Drawer.drawContactPoint(btVector3(7, 8, 9), btVector3(0, 0, 1), 0.1f, 1, btVector3(1, 1, 0));
  Drawer.FrameEnd(Ctx);
  const quorvane::handle<VelkDynamicsDebugDrawer::VelkDynamicsDebugPrs>& aPrs = Drawer.Presentation();
  EXPECT_EQ(aPrs->Lines()->Nodes().size(), 2u);
  ASSERT_EQ(aPrs->Points()->Nodes().size(), 2u);
  EXPECT_EQ(aPrs->Points()->Nodes()[1].Position[2], 9.0f);
  EXPECT_TRUE(Ctx->IsDisplayed(aPrs));
  EXPECT_EQ(aPrs->ZLayer(), Graphic3d_ZLayerId_Topmost);
  // the kernel buffers read the arrays in place
  EXPECT_EQ(aPrs->Lines()->Data(), reinterpret_cast<const Standard_Byte*>(aPrs->Lines()->Nodes().data()));
  EXPECT_EQ(aPrs->Lines()->NbElements, 2);
  EXPECT_EQ(aPrs->Lines()->Stride, 16);
  EXPECT_EQ(aPrs->Lines()->NbAttributes, 2);
  EXPECT_EQ(aPrs->Lines()->Size(), 32u);
  ASSERT_FALSE(aPrs->Presentation().IsNull());
  EXPECT_EQ(aPrs->Presentation()->NumberOfGroups(), 2);

  // a frame of points only makes no group of lines; an empty buffer lends nothing
  Drawer.FrameBegin(Ctx);
  Drawer.drawContactPoint(btVector3(4, 5, 6), btVector3(0, 0, 1), 0.1f, 1, btVector3(1, 1, 0));
  Drawer.FrameEnd(Ctx);
  EXPECT_EQ(aPrs->Presentation()->NumberOfGroups(), 1);
  EXPECT_FALSE(aPrs->Lines()->Init());
  EXPECT_EQ(aPrs->Lines()->Data(), nullptr);
}

TEST_F(DrawerFixture, FramesReuseThePresentationAndDropTheirTexts)
{
  Drawer.FrameBegin(Ctx);
  Drawer.draw3dText(btVector3(1, 2, 3), "caf\xe9");
  Drawer.FrameEnd(Ctx);
  const quorvane::handle<AIS_InteractiveObject> aFirstPrs = Drawer.Presentation();
  ASSERT_EQ(Drawer.Presentations().Size(), 2);
  const quorvane::handle<AIS_TextLabel> aLabel = quorvane::handle<AIS_TextLabel>::DownCast(Drawer.Presentations().Last());
  ASSERT_FALSE(aLabel.IsNull());
  EXPECT_TRUE(Ctx->IsDisplayed(aLabel));
  EXPECT_EQ(aLabel->ZLayer(), Graphic3d_ZLayerId_Topmost);
  // the text is taken as Latin-1
  EXPECT_EQ(aLabel->Text().Value(4), 0xE9);
  EXPECT_EQ(nbDisplayed(), 2);

  Drawer.FrameBegin(Ctx);
  EXPECT_FALSE(Ctx->IsDisplayed(aLabel));
  Drawer.FrameEnd(Ctx);
  EXPECT_EQ(Drawer.Presentation(), aFirstPrs);
  EXPECT_EQ(nbDisplayed(), 1);
}

TEST_F(DrawerFixture, ClearingWithoutAContext)
{
  Drawer.FrameBegin(Ctx);
  Drawer.draw3dText(btVector3(1, 2, 3), "label");
  Drawer.drawLine(btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(1, 0, 0));
  Drawer.FrameEnd(Ctx);
  // still shown: refused, nothing changed
  try
  {
    Drawer.FrameClear(nullptr);
    ADD_FAILURE() << "no error raised";
  }
  catch (const Standard_ProgramError& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "Internal Error: VelkDynamicsDebugDrawer::FrameClear() is called with NULL context");
  }
  EXPECT_EQ(nbDisplayed(), 2);
  // removed first: the buffers and the list empty
  for (const quorvane::handle<AIS_InteractiveObject>& aPrs : Drawer.Presentations())
    Ctx->Remove(aPrs, Standard_False);
  Drawer.FrameClear(nullptr);
  EXPECT_TRUE(Drawer.Presentations().IsEmpty());
  EXPECT_TRUE(Drawer.Presentation()->Lines()->Nodes().empty());
  EXPECT_FALSE(Drawer.IsShown());
}

TEST(VelkDynamicsDebugDrawer, WarningsGoToTheMessenger)
{
  IETest::MessageRecorder aRecorder;
  VelkDynamicsDebugDrawer aDrawer;
  aDrawer.reportErrorWarning("too many contacts");
  ASSERT_EQ(aRecorder.Texts().size(), 1u);
  EXPECT_EQ(aRecorder.Count("too many contacts", Message_Warning), 1);
  EXPECT_EQ(aDrawer.getDebugMode(), 77);
  aDrawer.setDebugMode(1);
  EXPECT_EQ(aDrawer.getDebugMode(), 1);
}
