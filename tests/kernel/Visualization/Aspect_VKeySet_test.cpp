#include <Aspect_VKeySet.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(Aspect_VKeySet, HeldTimeIsConsumedStepByStep)
{
  Aspect_VKeySet aKeys;
  double aDuration = -1.0;
  EXPECT_FALSE(aKeys.HoldDuration(Aspect_VKey_NavForward, 1.0, aDuration));
  EXPECT_EQ(0.0, aDuration);

  aKeys.KeyDown(Aspect_VKey_NavForward, 1.0);
  aKeys.KeyDown(Aspect_VKey_NavForward, 1.5); // a repeat keeps the first down time
  EXPECT_TRUE(aKeys.IsKeyDown(Aspect_VKey_NavForward));
  ASSERT_TRUE(aKeys.HoldDuration(Aspect_VKey_NavForward, 2.0, aDuration));
  EXPECT_DOUBLE_EQ(1.0, aDuration);
  ASSERT_TRUE(aKeys.HoldDuration(Aspect_VKey_NavForward, 2.25, aDuration));
  EXPECT_DOUBLE_EQ(0.25, aDuration);

  // Released between two steps: the remainder up to the release is reported once.
  aKeys.KeyUp(Aspect_VKey_NavForward, 2.5);
  EXPECT_FALSE(aKeys.IsKeyDown(Aspect_VKey_NavForward));
  EXPECT_FALSE(aKeys.IsFreeKey(Aspect_VKey_NavForward));
  ASSERT_TRUE(aKeys.HoldDuration(Aspect_VKey_NavForward, 3.0, aDuration));
  EXPECT_DOUBLE_EQ(0.25, aDuration);
  EXPECT_TRUE(aKeys.IsFreeKey(Aspect_VKey_NavForward));
  EXPECT_FALSE(aKeys.HoldDuration(Aspect_VKey_NavForward, 3.5, aDuration));
}

TEST(Aspect_VKeySet, ModifiersFollowModifierKeys)
{
  Aspect_VKeySet aKeys;
  aKeys.KeyDown(Aspect_VKey_Shift, 0.0);
  aKeys.KeyDown(Aspect_VKey_Control, 0.0);
  aKeys.KeyDown(Aspect_VKey_A | Aspect_VKeyFlags_ALT, 0.0); // flags on an ordinary key are not modifiers
  EXPECT_EQ(Aspect_VKeyFlags_SHIFT | Aspect_VKeyFlags_CTRL, aKeys.Modifiers());
  EXPECT_EQ(256u, Aspect_VKeyFlags(Aspect_VKeyFlags_SHIFT));
  EXPECT_TRUE(aKeys.IsKeyDown(Aspect_VKey_A));
  aKeys.KeyUp(Aspect_VKey_Shift, 1.0);
  EXPECT_EQ(Aspect_VKeyFlags(Aspect_VKeyFlags_CTRL), aKeys.Modifiers());
  aKeys.Reset();
  EXPECT_EQ(Aspect_VKeyFlags(Aspect_VKeyFlags_NONE), aKeys.Modifiers());
  EXPECT_TRUE(aKeys.IsFreeKey(Aspect_VKey_A));
}

TEST(Aspect_VKeySet, AxisPressesOneSideWithItsPressure)
{
  Aspect_VKeySet aKeys;
  aKeys.KeyFromAxis(Aspect_VKey_NavSlideLeft, Aspect_VKey_NavSlideRight, 0.0, -0.5);
  EXPECT_TRUE(aKeys.IsKeyDown(Aspect_VKey_NavSlideLeft));
  EXPECT_FALSE(aKeys.IsKeyDown(Aspect_VKey_NavSlideRight));
  double aDuration = 0.0, aPressure = 0.0;
  ASSERT_TRUE(aKeys.HoldDuration(Aspect_VKey_NavSlideLeft, 1.0, aDuration, aPressure));
  EXPECT_DOUBLE_EQ(0.5, aPressure);
  aKeys.KeyFromAxis(Aspect_VKey_NavSlideLeft, Aspect_VKey_NavSlideRight, 2.0, 0.75);
  EXPECT_FALSE(aKeys.IsKeyDown(Aspect_VKey_NavSlideLeft));
  EXPECT_TRUE(aKeys.IsKeyDown(Aspect_VKey_NavSlideRight));
  aKeys.KeyFromAxis(Aspect_VKey_NavSlideLeft, Aspect_VKey_NavSlideRight, 3.0, 0.0);
  EXPECT_FALSE(aKeys.IsKeyDown(Aspect_VKey_NavSlideRight));
}

TEST(Aspect_VKeySet, ConcurrentPressesAndReadsKeepTheSetConsistent)
{
  Aspect_VKeySet aKeys;
  std::vector<std::thread> aThreads;
  for (int aThreadIter = 0; aThreadIter < 4; ++aThreadIter)
  {
    aThreads.emplace_back([&aKeys, aThreadIter]()
    {
      const Aspect_VKey aKey = Aspect_VKey(Aspect_VKey_NavForward + aThreadIter);
      double aDuration = 0.0;
      for (int anIter = 0; anIter < 2000; ++anIter)
      {
        aKeys.KeyDown(aKey, anIter);
        aKeys.HoldDuration(aKey, anIter + 0.5, aDuration);
        aKeys.KeyUp(aKey, anIter + 1.0);
      }
    });
  }
  for (std::thread& aThread : aThreads)
    aThread.join();
  for (int aThreadIter = 0; aThreadIter < 4; ++aThreadIter)
  {
    double aDuration = 0.0;
    ASSERT_TRUE(aKeys.HoldDuration(Aspect_VKey(Aspect_VKey_NavForward + aThreadIter), 5000.0, aDuration));
    EXPECT_DOUBLE_EQ(0.5, aDuration);
  }
}
