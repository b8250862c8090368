// the kernel headers first: Qt's "emit" keyword clashes with their threading library
#include <PmiController.h>
#include <TagPrs.h>
#include <Tavrix_Annotation.h>
#include <Tavrix_LinearDimension.h>
#include <TopoDS_Shape.hxx>

#include <OptionListModelVisualization.h>

#include "OptionPageTestTools.h"

#include <QSignalSpy>

#include <functional>

namespace
{
  class OptionListModelVisualizationPmiStatsTest : public OptionTest::SettingsFixture
  {
  public:
    void SetUp() override
    {
      OptionTest::SettingsFixture::SetUp();
      openSettings(QByteArray());
      myPage = watched(new OptionListModelVisualization(mySettings.get()));
    }

    //! Tessellated, dimensions, tolerances, notes, tags, sections.
    std::vector<bool> flags() const
    {
      return {myPage->hasTessellatedPmi(), myPage->hasDimensionsPmi(), myPage->hasTolerancesPmi(),
              myPage->hasNotesPmi(),       myPage->hasTagsPmi(),       myPage->hasSectionsPmi()};
    }

    static quorvane::handle<AIS_Shape> newPrs() { return new AIS_Shape(TopoDS_Shape()); }

    std::unique_ptr<OptionListModelVisualization> myPage;
  };

  struct StatsCase
  {
    const char* Name;
    std::function<void(PmiController&)> Fill;
    std::vector<bool> Flags; // tessellated, dimensions, tolerances, notes, tags, sections
  };

  const std::vector<StatsCase>& statsCases()
  {
    static const std::vector<StatsCase> THE_CASES = {
      {"tessellated dimensions", [](PmiController& c) { c.myDimensionShapes.Add(new AIS_Shape(TopoDS_Shape())); },
       {true, true, false, false, false, false}},
      {"tessellated tolerances", [](PmiController& c) { c.myToleranceShapes.Add(new AIS_Shape(TopoDS_Shape())); },
       {true, false, true, false, false, false}},
      {"dimensions", [](PmiController& c) { c.myDimensions.Add("0:1:4:1", new Tavrix_LinearDimension("0:1:4:1", Tavrix_TOD_Linear)); },
       {false, true, false, false, false, false}},
      {"annotations", [](PmiController& c) { c.myAnnotations.Add("0:1:4:2", new Tavrix_Annotation("0:1:4:2")); },
       {false, false, true, false, false, false}},
      {"notes", [](PmiController& c) { c.myNotes.Add("0:1:9:1", new Tavrix_Info()); },
       {false, false, false, true, false, false}},
      {"tags", [](PmiController& c) { c.myTags.Add("0:1:1:3", new TagPrs(quorvane::handle<CafShapeOwner>())); },
       {false, false, false, false, true, false}},
      {"section dimensions", [](PmiController& c) { c.myTempPresentations.Add(new AIS_Shape(TopoDS_Shape())); },
       {false, false, false, false, false, true}},
      {"section shapes", [](PmiController& c) { c.myTempObjects.Add(new AIS_Shape(TopoDS_Shape())); },
       {false, false, false, false, false, true}},
    };
    return THE_CASES;
  }
}

// Each collection alone sets its own flags; the signal comes once per change
// and carries the tessellated flag; the same content again emits nothing.
TEST_F(OptionListModelVisualizationPmiStatsTest, FlagsFollowEachCollection)
{
  for (const StatsCase& aCase : statsCases())
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<PmiController> aPmi = new PmiController();
    aCase.Fill(*aPmi);
    QSignalSpy aSpy(myPage.get(), &OptionListModelVisualization::pmiStatsChanged);
    myPage->UpdatePmiStats(aPmi);
    EXPECT_EQ(flags(), aCase.Flags);
    ASSERT_EQ(aSpy.count(), 1);
    EXPECT_EQ(aSpy.at(0).at(0).toBool(), aCase.Flags[0]);

    myPage->UpdatePmiStats(aPmi);
    EXPECT_EQ(aSpy.count(), 1);

    // back to nothing, as after a new document
    myPage->UpdatePmiStats(new PmiController());
    EXPECT_EQ(flags(), std::vector<bool>(6, false));
    EXPECT_EQ(aSpy.count(), 2);
  }
}

TEST_F(OptionListModelVisualizationPmiStatsTest, NullControllerClearsFlags)
{
  QSignalSpy aSpy(myPage.get(), &OptionListModelVisualization::pmiStatsChanged);
  myPage->UpdatePmiStats(quorvane::handle<PmiController>());
  EXPECT_EQ(aSpy.count(), 0);

  quorvane::handle<PmiController> aPmi = new PmiController();
  aPmi->myNotes.Add("0:1:9:1", new Tavrix_Info());
  aPmi->myTempObjects.Add(newPrs());
  myPage->UpdatePmiStats(aPmi);
  EXPECT_EQ(flags(), std::vector<bool>({false, false, false, true, false, true}));
  myPage->UpdatePmiStats(quorvane::handle<PmiController>());
  EXPECT_EQ(flags(), std::vector<bool>(6, false));
  EXPECT_EQ(aSpy.count(), 2);
}
