#include <TopAbs.hxx>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
  const TopAbs_Orientation THE_ORIS[4] = {TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_INTERNAL, TopAbs_EXTERNAL};
}

// The kinds are ordered from container to contained and the values are fixed:
// counts indexed by kind and stored files rely on them.
TEST(TopAbs, ShapeKindsHaveKernelValues)
{
  const struct { TopAbs_ShapeEnum Kind; int Value; const char* Name; } aCases[] = {
    {TopAbs_COMPOUND, 0, "COMPOUND"}, {TopAbs_COMPSOLID, 1, "COMPSOLID"}, {TopAbs_SOLID, 2, "SOLID"},
    {TopAbs_SHELL, 3, "SHELL"},       {TopAbs_FACE, 4, "FACE"},           {TopAbs_WIRE, 5, "WIRE"},
    {TopAbs_EDGE, 6, "EDGE"},         {TopAbs_VERTEX, 7, "VERTEX"},       {TopAbs_SHAPE, 8, "SHAPE"}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(aCase.Value, static_cast<int>(aCase.Kind));
    EXPECT_STREQ(aCase.Name, TopAbs::ShapeTypeToString(aCase.Kind));
    TopAbs_ShapeEnum aParsed = TopAbs_SHAPE;
    EXPECT_TRUE(TopAbs::ShapeTypeFromString(aCase.Name, aParsed));
    EXPECT_EQ(aCase.Kind, aParsed);
  }
  EXPECT_EQ(TopAbs_FACE, TopAbs::ShapeTypeFromString("face"));
  TopAbs_ShapeEnum aKept = TopAbs_EDGE;
  EXPECT_FALSE(TopAbs::ShapeTypeFromString("FACES", aKept));
  EXPECT_FALSE(TopAbs::ShapeTypeFromString(nullptr, aKept));
  EXPECT_EQ(TopAbs_EDGE, aKept);
}

TEST(TopAbs, ComposeTable)
{
  // Expected[container][contained]
  const TopAbs_Orientation F = TopAbs_FORWARD, R = TopAbs_REVERSED, I = TopAbs_INTERNAL, E = TopAbs_EXTERNAL;
  const TopAbs_Orientation anExpected[4][4] = {{F, R, I, E}, {R, F, I, E}, {I, I, I, I}, {E, E, E, E}};
  for (int aContainer = 0; aContainer < 4; ++aContainer)
  {
    for (int aContained = 0; aContained < 4; ++aContained)
    {
      SCOPED_TRACE(std::string(TopAbs::ShapeOrientationToString(THE_ORIS[aContained])) + " in "
                   + TopAbs::ShapeOrientationToString(THE_ORIS[aContainer]));
      EXPECT_EQ(anExpected[aContainer][aContained], TopAbs::Compose(THE_ORIS[aContained], THE_ORIS[aContainer]));
    }
  }
}

// Reverse and Complement are involutions, and composing with a reversed
// container equals reversing the composition for the two oriented kinds.
TEST(TopAbs, ReverseAndComplementAlgebra)
{
  const struct { TopAbs_Orientation Ori, Reversed, Complemented; } aCases[] = {
    {TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED},
    {TopAbs_REVERSED, TopAbs_FORWARD, TopAbs_FORWARD},
    {TopAbs_INTERNAL, TopAbs_INTERNAL, TopAbs_EXTERNAL},
    {TopAbs_EXTERNAL, TopAbs_EXTERNAL, TopAbs_INTERNAL}};
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(TopAbs::ShapeOrientationToString(aCase.Ori));
    EXPECT_EQ(aCase.Reversed, TopAbs::Reverse(aCase.Ori));
    EXPECT_EQ(aCase.Complemented, TopAbs::Complement(aCase.Ori));
    EXPECT_EQ(aCase.Ori, TopAbs::Reverse(TopAbs::Reverse(aCase.Ori)));
    EXPECT_EQ(aCase.Ori, TopAbs::Complement(TopAbs::Complement(aCase.Ori)));
    EXPECT_EQ(TopAbs::Reverse(aCase.Ori), TopAbs::Compose(aCase.Ori, TopAbs_REVERSED));
    for (const TopAbs_Orientation aContainer : THE_ORIS)
    {
      // Composition is associative: (o in c1) in c2 == o in (c1 in c2).
      for (const TopAbs_Orientation anOuter : THE_ORIS)
      {
        EXPECT_EQ(TopAbs::Compose(TopAbs::Compose(aCase.Ori, aContainer), anOuter),
                  TopAbs::Compose(aCase.Ori, TopAbs::Compose(aContainer, anOuter)));
      }
    }
  }
}

TEST(TopAbs, PrintNames)
{
  std::ostringstream aStream;
  aStream << TopAbs_WIRE << ' ' << TopAbs_INTERNAL << ' ' << TopAbs_ON;
  EXPECT_EQ("WIRE INTERNAL ON", aStream.str());
  TopAbs_State aState = TopAbs_IN;
  EXPECT_TRUE(TopAbs::StateFromString("unknown", aState));
  EXPECT_EQ(TopAbs_UNKNOWN, aState);
  TopAbs_Orientation anOri = TopAbs_FORWARD;
  EXPECT_TRUE(TopAbs::ShapeOrientationFromString("EXTERNAL", anOri));
  EXPECT_EQ(TopAbs_EXTERNAL, anOri);
}
