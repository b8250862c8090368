#include <Zelvora_Selection_detail.h>

#include <gtest/gtest.h>

TEST(Zelvora_Selection, ColorscaleRange)
{
  using namespace ZelvoraSelection;
  struct Case
  {
    const char* Name;
    double From, To;
    bool IsInversed;
    float Stored[2];
    bool IsStoredInversed;
    RangeChange Expected;
    float New[2];
  };
  const double aStep = 1.0 / 1280.0;
  const Case aCases[] = {
    {"inversed", 0.1, 0.3, true, {0.0f, 1.0f}, false, RangeChange_Changed, {0.7f, 0.9f}},
    {"plain", 0.25, 0.5, false, {0.0f, 1.0f}, false, RangeChange_Changed, {0.25f, 0.5f}},
    {"from above to", 0.5, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"below 0", -0.1, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"above 1", 0.2, 1.1, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"not a number", std::nan(""), 0.4, false, {0.0f, 1.0f}, false, RangeChange_Ignored, {}},
    {"tiny move of both ends", 0.1 + 0.5 * aStep, 0.3 - 0.5 * aStep, false, {0.1f, 0.3f}, false,
     RangeChange_Unchanged, {}},
    {"one end moves a step", 0.1 + 1.5 * aStep, 0.3, false, {0.1f, 0.3f}, false, RangeChange_Changed,
     {float(0.1 + 1.5 * aStep), 0.3f}},
    {"same ends, inversion changes", 0.0, 1.0, true, {0.0f, 1.0f}, false, RangeChange_Changed, {0.0f, 1.0f}},
    {"same inversed range again", 0.1, 0.3, true, {0.7f, 0.9f}, true, RangeChange_Unchanged, {}},
    {"empty range", 0.4, 0.4, false, {0.0f, 1.0f}, false, RangeChange_Changed, {0.4f, 0.4f}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    float aNew[2] = {-1.0f, -1.0f};
    const RangeChange aChange =
      CompareColorscaleRange(aCase.From, aCase.To, aCase.IsInversed, aCase.Stored, aCase.IsStoredInversed, aNew);
    EXPECT_EQ(aChange, aCase.Expected);
    if (aChange == RangeChange_Changed)
    {
      EXPECT_NEAR(aNew[0], aCase.New[0], 1e-6);
      EXPECT_NEAR(aNew[1], aCase.New[1], 1e-6);
    }
    else
    {
      EXPECT_EQ(aNew[0], -1.0f);
    }
  }
}

TEST(Zelvora_Selection, ClipPlaneNormals)
{
  using namespace ZelvoraSelection;
  struct Case
  {
    const char* Name;
    QString Mode;
    int Dir;
    ClipRequest::Kind Kind;
    bool ToChain;
    std::vector<gp_Dir> Dirs;
  };
  const Case aCases[] = {
    {"DY 1 is +Y", "DY", 1, ClipRequest::Kind_Planes, true, {gp::DY()}},
    {"DX 1 is -X", "DX", 1, ClipRequest::Kind_Planes, true, {-gp::DX()}},
    {"DZ 1 is -Z", "DZ", 1, ClipRequest::Kind_Planes, true, {-gp::DZ()}},
    {"DX 0 is +X", "DX", 0, ClipRequest::Kind_Planes, false, {gp::DX()}},
    {"DY 0 is -Y", "DY", 0, ClipRequest::Kind_Planes, false, {-gp::DY()}},
    {"DZ 2 is +Z", "DZ", 2, ClipRequest::Kind_Planes, false, {gp::DZ()}},
    {"DXDY chained", "DXDY", 1, ClipRequest::Kind_Planes, true, {-gp::DX(), gp::DY()}},
    {"DXDYDZ", "DXDYDZ", 0, ClipRequest::Kind_Planes, false, {gp::DX(), -gp::DY(), gp::DZ()}},
    {"box", "BOX", 1, ClipRequest::Kind_Box, true, {}},
    {"off", "OFF", 1, ClipRequest::Kind_Off, true, {}},
    {"lower case is off", "dx", 0, ClipRequest::Kind_Off, false, {}},
    {"empty is off", "", 0, ClipRequest::Kind_Off, false, {}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const ClipRequest aReq = ClipRequestOf(aCase.Mode, aCase.Dir);
    EXPECT_EQ(aReq.Type, aCase.Kind);
    EXPECT_EQ(aReq.ToChain, aCase.ToChain);
    ASSERT_EQ(aReq.NbDirs, int(aCase.Dirs.size()));
    for (int aDirIter = 0; aDirIter < aReq.NbDirs; ++aDirIter)
    {
      EXPECT_TRUE(aReq.Dirs[aDirIter].IsEqual(aCase.Dirs[aDirIter], 1e-12)) << "normal " << aDirIter;
    }
  }
}

// Cycling: hidden -> at the object -> at the box centre -> hidden.
TEST(Zelvora_Selection, ManipulatorCycleOfThree)
{
  bool isDisplayed = false;
  bool isAtBox = false;
  const bool anExpected[3][2] = {{true, false}, {true, true}, {false, false}};
  for (int aStep = 0; aStep < 3; ++aStep)
  {
    SCOPED_TRACE(aStep);
    bool toShow = false, toBox = false;
    ZelvoraSelection::NextManipulatorState(isDisplayed, isAtBox, toShow, toBox);
    EXPECT_EQ(toShow, anExpected[aStep][0]);
    EXPECT_EQ(toBox, anExpected[aStep][1]);
    isDisplayed = toShow;
    isAtBox = toShow && toBox;
  }
  EXPECT_FALSE(isDisplayed);
}

TEST(Zelvora_Selection, TreeNamesOnOneLine)
{
  const std::pair<QString, QString> aCases[] = {
    {"Bolt", "Bolt"}, {"Bolt\nM6", "Bolt M6"}, {"a\n\nb", "a  b"}, {"", ""}, {"\n", " "}};
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(ZelvoraSelection::OneLineName(aCase.first), aCase.second) << aCase.first.toStdString();
  }
}
