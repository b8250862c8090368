#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressSentry.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <functional>
#include <thread>
#include <vector>

namespace
{
  //! Records every position shown; breaks once the position reaches a limit.
  class TestIndicator : public Message_ProgressIndicator
  {
    QRV_DEFINE_RTTI(TestIndicator, Message_ProgressIndicator)
  public:
    explicit TestIndicator(const Standard_Real theBreakAt = 2.0) : myBreakAt(theBreakAt) {}

    Standard_Boolean Show(const Standard_Boolean theToForce) override
    {
      // Reading the position under the lock: shows in lock order must see it grow.
      std::lock_guard<std::mutex> aLock(myShowMutex);
      ++NbShown;
      if (theToForce)
        ++NbForced;
      const Standard_Real aPos = GetPosition();
      if (aPos < LastShown)
        IsMonotonic = false;
      LastShown = aPos;
      return Standard_True;
    }

    Standard_Boolean UserBreak() override
    {
      ++NbBreakChecks;
      return GetPosition() >= myBreakAt;
    }

    std::atomic<int> NbShown{ 0 };
    std::atomic<int> NbForced{ 0 };
    std::atomic<int> NbBreakChecks{ 0 };
    std::atomic<bool> IsMonotonic{ true };
    Standard_Real LastShown = 0.0;

  private:
    std::mutex myShowMutex;
    Standard_Real myBreakAt;
  };
}

TEST(MessageProgress, FreshIndicator)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  EXPECT_EQ(anInd->GetPosition(), 0.0);
  EXPECT_EQ(anInd->GetNbScopes(), 1);
  EXPECT_FALSE(anInd->EndScope()) << "the outermost scope cannot be closed";
  Standard_Real aMin = -1, aMax = -1, aStep = -1;
  Standard_Boolean isInf = true;
  anInd->GetScale(aMin, aMax, aStep, isInf);
  EXPECT_EQ(aMin, 0.0);
  EXPECT_EQ(aMax, 1.0);
  EXPECT_EQ(aStep, 1.0);
  EXPECT_FALSE(isInf);
  EXPECT_TRUE(anInd->IsKind(QRV_TYPE(Message_ProgressIndicator)));
}

// Each row runs a few steps on a fresh indicator and checks the position
// after every step.
TEST(MessageProgress, NestedScopePositions)
{
  using Step = std::function<void(Message_ProgressIndicator&, std::vector<Message_ProgressSentry*>&)>;
  const quorvane::handle<Message_ProgressIndicator>* aCurrent = nullptr;
  auto anOpen = [&](Standard_Real theMin, Standard_Real theMax, Standard_Real theStep, bool theInf = false,
                    Standard_Real theSpan = 0.0) {
    return Step([=, &aCurrent](Message_ProgressIndicator&, std::vector<Message_ProgressSentry*>& theSentries) {
      theSentries.push_back(new Message_ProgressSentry(*aCurrent, "scope", theMin, theMax, theStep, theInf, theSpan));
    });
  };
  const Step aNext = [](Message_ProgressIndicator&, std::vector<Message_ProgressSentry*>& theSentries) {
    theSentries.back()->Next();
  };
  auto aNextBy = [](Standard_Real theSpan) {
    return Step([=](Message_ProgressIndicator&, std::vector<Message_ProgressSentry*>& theSentries) {
      theSentries.back()->Next(theSpan);
    });
  };
  const Step aClose = [](Message_ProgressIndicator&, std::vector<Message_ProgressSentry*>& theSentries) {
    delete theSentries.back();
    theSentries.pop_back();
  };
  auto aSetValue = [](Standard_Real theValue) {
    return Step([=](Message_ProgressIndicator& theInd, std::vector<Message_ProgressSentry*>&) { theInd.SetValue(theValue); });
  };
  auto aSetScale = [](Standard_Real theMin, Standard_Real theMax, Standard_Real theStep) {
    return Step([=](Message_ProgressIndicator& theInd, std::vector<Message_ProgressSentry*>&) {
      theInd.SetScale(theMin, theMax, theStep);
    });
  };
  const Step aNewScope = [](Message_ProgressIndicator& theInd, std::vector<Message_ProgressSentry*>&) {
    theInd.NewScope(0.5, "half");
  };
  const Step anEndScope = [](Message_ProgressIndicator& theInd, std::vector<Message_ProgressSentry*>&) {
    theInd.EndScope();
  };

  struct Case
  {
    const char* Name;
    std::vector<std::pair<Step, Standard_Real>> Steps; // step, position after it
  };
  const Case THE_CASES[] = {
    { "single scope",
      { { anOpen(0, 4, 1), 0.0 }, { aNext, 0.25 }, { aNext, 0.5 }, { aNext, 0.75 }, { aNext, 1.0 }, { aNext, 1.0 } } },
    { "inner scope takes one step of the outer",
      { { anOpen(0, 2, 1), 0.0 }, { anOpen(0, 4, 1), 0.0 }, { aNext, 0.125 }, { aNext, 0.25 },
        { aClose, 0.5 }, { aNext, 1.0 } } },
    { "closing an unfinished scope completes its span",
      { { anOpen(0, 4, 1), 0.0 }, { aNext, 0.25 }, { anOpen(0, 10, 1), 0.25 }, { aClose, 0.5 } } },
    { "explicit span and offset scale",
      { { anOpen(10, 20, 2), 0.0 }, { anOpen(0, 1, 0.5, false, 5), 0.0 }, { aNext, 0.25 }, { aNext, 0.5 },
        { aClose, 0.5 }, { aNextBy(2.5), 0.75 } } },
    { "span past the end is clamped",
      { { anOpen(0, 4, 1), 0.0 }, { aNextBy(3), 0.75 }, { anOpen(0, 1, 1, false, 10), 0.75 }, { aNext, 1.0 } } },
    { "three levels",
      { { anOpen(0, 2, 1), 0.0 }, { anOpen(0, 2, 1), 0.0 }, { anOpen(0, 4, 1), 0.0 }, { aNext, 0.0625 },
        { aClose, 0.25 }, { aClose, 0.5 }, { aClose, 1.0 } } },
    { "position never moves back",
      { { anOpen(0, 10, 1), 0.0 }, { aSetValue(6), 0.6 }, { aSetValue(2), 0.6 }, { aNext, 0.6 }, { aSetValue(8), 0.8 } } },
    { "values are clamped to the scale",
      { { anOpen(0, 10, 1), 0.0 }, { aSetValue(-5), 0.0 }, { aSetValue(50), 1.0 } } },
    { "scale of the outermost scope",
      { { aSetScale(1000, 2000, 10), 0.0 }, { aSetValue(1500), 0.5 }, { aSetValue(1750), 0.75 } } },
    { "raw scopes on the indicator",
      { { aNewScope, 0.0 }, { aSetValue(1), 0.5 }, { anEndScope, 0.5 }, { aNewScope, 0.5 }, { anEndScope, 1.0 } } },
  };

  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<TestIndicator> aTestInd = new TestIndicator();
    const quorvane::handle<Message_ProgressIndicator> anInd = aTestInd;
    aCurrent = &anInd;
    std::vector<Message_ProgressSentry*> aSentries;
    int aStepIndex = 0;
    for (const auto& aStep : aCase.Steps)
    {
      aStep.first(*anInd, aSentries);
      EXPECT_NEAR(anInd->GetPosition(), aStep.second, 1e-12) << "after step " << aStepIndex;
      ++aStepIndex;
    }
    while (!aSentries.empty())
    {
      delete aSentries.back();
      aSentries.pop_back();
    }
    EXPECT_EQ(anInd->GetNbScopes(), 1);
    EXPECT_TRUE(aTestInd->IsMonotonic.load());
  }
}

TEST(MessageProgress, ScopesAreListedInnermostFirst)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  Message_ProgressSentry anOuter(anInd, "Loading", 0, 2, 1);
  Message_ProgressSentry anInner(anInd, TCollection_AsciiString("File"), 0, 5, 1);
  ASSERT_EQ(anInd->GetNbScopes(), 3);
  EXPECT_STREQ(anInd->GetScope(1).GetName().ToCString(), "File");
  EXPECT_EQ(anInd->GetScope(1).GetMax(), 5.0);
  EXPECT_STREQ(anInd->GetScope(2).GetName().ToCString(), "Loading");
  EXPECT_EQ(anInd->GetScope(2).GetFirst(), 0.0);
  EXPECT_EQ(anInd->GetScope(2).GetLast(), 1.0);
  EXPECT_EQ(anInd->GetScope(1).GetLast(), 0.5);
  EXPECT_EQ(anInd->GetScope(4).GetMax(), 1.0) << "out of range gives a default scale";
}

TEST(MessageProgress, InfiniteScopeApproachesItsEnd)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  Message_ProgressSentry anOuter(anInd, "Loading", 0, 2, 1);
  anOuter.Next();
  {
    Message_ProgressSentry aDisplay(anInd, "Displaying", 0, 10, 1, Standard_True);
    Standard_Real aPrevious = anInd->GetPosition();
    EXPECT_EQ(aPrevious, 0.5);
    for (int aSecond = 1; aSecond <= 500; ++aSecond)
    {
      aDisplay.Next();
      const Standard_Real aPos = anInd->GetPosition();
      EXPECT_LT(aPos, 1.0) << "second " << aSecond;
      if (aSecond <= 40)
      {
        EXPECT_GT(aPos, aPrevious) << "second " << aSecond;
      }
      else
      {
        EXPECT_GE(aPos, aPrevious) << "second " << aSecond;
      }
      if (aSecond == 10)
      {
        EXPECT_NEAR(aPos, 0.5 + 0.5 * (1.0 - std::exp(-1.0)), 1e-12);
      }
      aPrevious = aPos;
    }
    EXPECT_GT(aPrevious, 0.99);
    EXPECT_LT(static_cast<int>(aPrevious * 100.0), 100);
  }
  EXPECT_EQ(anInd->GetPosition(), 1.0);
}

TEST(MessageProgress, ShowIsCalledOnlyWhenPositionMoves)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  Message_ProgressSentry aPS(anInd, "x", 0, 4, 1);
  EXPECT_EQ(anInd->NbShown, 0);
  aPS.Next();
  EXPECT_EQ(anInd->NbShown, 1);
  anInd->SetValue(1.0);
  EXPECT_EQ(anInd->NbShown, 1) << "same position: nothing to show";
  aPS.Show(Standard_True);
  EXPECT_EQ(anInd->NbShown, 2);
  EXPECT_EQ(anInd->NbForced, 1);
  EXPECT_NEAR(anInd->LastShown, 0.25, 1e-15);
}

TEST(MessageProgress, UserBreakStopsTheLoop)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator(0.3);
  int aNbDone = 0;
  Message_ProgressSentry aPS(anInd, "Items", 0, 100, 1);
  for (int anItem = 0; anItem < 100 && aPS.More(); ++anItem, aPS.Next())
    ++aNbDone;
  EXPECT_EQ(aNbDone, 30);
  EXPECT_TRUE(aPS.UserBreak());
  EXPECT_FALSE(aPS.More());
  aPS.Relieve();
  EXPECT_FALSE(aPS.IsActive());
  EXPECT_TRUE(aPS.More()) << "a closed scope no longer asks the indicator";
}

TEST(MessageProgress, NullIndicatorIsHarmless)
{
  Message_ProgressSentry aPS(quorvane::handle<Message_ProgressIndicator>(), "none", 0, 10, 1);
  EXPECT_FALSE(aPS.IsActive());
  EXPECT_TRUE(aPS.More());
  EXPECT_FALSE(aPS.UserBreak());
  aPS.Next();
  aPS.Next(5.0);
  aPS.Show(Standard_True);
  aPS.Relieve();
  aPS.Stop();
}

TEST(MessageProgress, RelieveClosesScopesLeftOpenInside)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  Message_ProgressSentry anOuter(anInd, "outer", 0, 2, 1);
  {
    Message_ProgressSentry aMiddle(anInd, "middle", 0, 2, 1);
    anInd->NewScope("leaked");
    anInd->NewScope("leaked too");
    EXPECT_EQ(anInd->GetNbScopes(), 5);
    aMiddle.Stop();
    EXPECT_EQ(anInd->GetNbScopes(), 2);
    EXPECT_EQ(anInd->GetPosition(), 0.5);
  }
  EXPECT_EQ(anInd->GetNbScopes(), 2) << "a relieved sentry closes nothing more";
  anOuter.Next();
  EXPECT_EQ(anInd->GetPosition(), 1.0);
}

TEST(MessageProgress, NextScopeMovesToTheFollowingSpan)
{
  quorvane::handle<TestIndicator> anInd = new TestIndicator();
  anInd->SetScale(0, 4, 1);
  anInd->NewScope("first");
  anInd->SetValue(0.5);
  EXPECT_EQ(anInd->GetPosition(), 0.125);
  anInd->NextScope(2.0, "second and third");
  EXPECT_EQ(anInd->GetPosition(), 0.25);
  anInd->SetValue(0.5);
  EXPECT_EQ(anInd->GetPosition(), 0.5);
  EXPECT_TRUE(anInd->EndScope());
  EXPECT_EQ(anInd->GetPosition(), 0.75);
  EXPECT_EQ(anInd->GetValue(), 3.0);
  anInd->Reset();
  EXPECT_EQ(anInd->GetPosition(), 0.0);
  EXPECT_EQ(anInd->GetNbScopes(), 1);
}

TEST(MessageProgress, ConcurrentIncrementsReachTheEndExactly)
{
  struct Case
  {
    const char* Name;
    Standard_Real Max;
    Standard_Real Step; // not a binary fraction in the second row
    int NbSteps;
  };
  const Case THE_CASES[] = {
    { "whole steps", 80000.0, 1.0, 80000 },
    { "steps of a third", 1.0, 1.0 / 3000.0, 3000 },
  };
  const int aNbThreads = 8;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TestIndicator> anInd = new TestIndicator();
    {
      Message_ProgressSentry anOuter(anInd, "outer", 0, 1, 1);
      Message_ProgressSentry aPS(anInd, "parallel", 0, aCase.Max, aCase.Step);
      std::atomic<int> aNext(0);
      std::vector<std::thread> aThreads;
      for (int aThread = 0; aThread < aNbThreads; ++aThread)
      {
        aThreads.emplace_back([&]() {
          while (aNext.fetch_add(1) < aCase.NbSteps)
            aPS.Next();
        });
      }
      for (std::thread& aThread : aThreads)
        aThread.join();
      EXPECT_EQ(anInd->GetPosition(), 1.0);
      EXPECT_TRUE(anInd->IsMonotonic.load());
    }
    EXPECT_EQ(anInd->GetPosition(), 1.0);
    EXPECT_EQ(anInd->GetNbScopes(), 1);
  }
}

TEST(MessageProgress, BadScalesAreRepaired)
{
  struct Case
  {
    const char* Name;
    Standard_Real Min, Max, Step;
    Standard_Real ExpMin, ExpMax, ExpStep;
  };
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  const Standard_Real anInf = std::numeric_limits<Standard_Real>::infinity();
  const Case THE_CASES[] = {
    { "empty range", 5, 5, 1, 5, 6, 1 },
    { "reversed range", 5, 2, 1, 5, 6, 1 },
    { "zero step", 0, 8, 0, 0, 8, 8 },
    { "negative step", 0, 8, -2, 0, 8, 8 },
    { "NaN bounds", aNaN, aNaN, aNaN, 0, 1, 1 },
    { "infinite max", 0, anInf, 1, 0, 1, 1 },
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TestIndicator> anInd = new TestIndicator();
    Message_ProgressSentry aPS(anInd, "bad", aCase.Min, aCase.Max, aCase.Step);
    const Message_ProgressScale aScale = anInd->GetScope(1);
    EXPECT_EQ(aScale.GetMin(), aCase.ExpMin);
    EXPECT_EQ(aScale.GetMax(), aCase.ExpMax);
    EXPECT_EQ(aScale.GetStep(), aCase.ExpStep);
    aPS.Next();
    anInd->SetValue(aNaN);
    EXPECT_GE(anInd->GetPosition(), 0.0);
    EXPECT_LE(anInd->GetPosition(), 1.0);
  }
}
