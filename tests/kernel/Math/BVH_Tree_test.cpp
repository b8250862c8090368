#include <BVH_ObjectSet.hxx>
#include <BVH_Tools.hxx>
#include <BVH_Traverse.hxx>
#include <BVH_Triangulation.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace
{
  typedef BVH_Box<double, 3> Box3d;

  //! A set of axis-aligned boxes, each tagged with the id it was created with.
  typedef BVH_PrimitiveSet<double, 3> BoxSetBase;
  class BoxSet : public BoxSetBase
  {
    QRV_DEFINE_RTTI(BoxSet, BoxSetBase)
  public:
    std::vector<Box3d> Boxes;
    std::vector<int> Ids;
    int ThrowAt = -1;

    int Size() const override { return int(Boxes.size()); }
    Box3d Box(const int theIndex) const override
    {
      if (theIndex == ThrowAt)
        throw Standard_OutOfRange("BoxSet::Box");
      return Boxes[theIndex];
    }
    double Center(const int theIndex, const int theAxis) const override { return Boxes[theIndex].Center(theAxis); }
    void Swap(const int theIndex1, const int theIndex2) override
    {
      std::swap(Boxes[theIndex1], Boxes[theIndex2]);
      std::swap(Ids[theIndex1], Ids[theIndex2]);
    }
    using BVH_PrimitiveSet<double, 3>::Box;
  };

  quorvane::handle<BoxSet> randomBoxes(const int theCount, const unsigned theSeed, const double theMaxSize = 0.05)
  {
    std::mt19937 aGen(theSeed);
    std::uniform_real_distribution<double> aPos(-1.0, 1.0), aSize(0.0, theMaxSize);
    quorvane::handle<BoxSet> aSet = new BoxSet();
    for (int i = 0; i < theCount; ++i)
    {
      const BVH_Vec3d aMin(aPos(aGen), aPos(aGen), aPos(aGen));
      aSet->Boxes.push_back(Box3d(aMin, aMin + BVH_Vec3d(aSize(aGen), aSize(aGen), aSize(aGen))));
      aSet->Ids.push_back(i);
    }
    return aSet;
  }

  bool contains(const BVH_Vec3d& theOuterMin, const BVH_Vec3d& theOuterMax, const Box3d& theInner)
  {
    for (int i = 0; i < 3; ++i)
      if (theInner.CornerMin()[i] < theOuterMin[i] || theInner.CornerMax()[i] > theOuterMax[i])
        return false;
    return true;
  }

  //! Checks the structural invariants of a tree built over theSet.
  void checkTree(const BoxSet& theSet, const BVH_Tree<double, 3>& theTree, const int theLeafSize,
                 const int theMaxDepth, const std::string& theName)
  {
    const int aSize = theSet.Size();
    if (aSize == 0)
    {
      EXPECT_EQ(theTree.Length(), 0) << theName;
      return;
    }
    ASSERT_GT(theTree.Length(), 0) << theName;
    std::vector<int> aCover(aSize, 0);
    std::vector<int> aParentCount(theTree.Length(), 0);
    int aMaxLevel = 0;
    for (int aNode = 0; aNode < theTree.Length(); ++aNode)
    {
      aMaxLevel = std::max(aMaxLevel, theTree.Level(aNode));
      if (theTree.IsOuter(aNode))
      {
        ASSERT_LE(theTree.BegPrimitive(aNode), theTree.EndPrimitive(aNode)) << theName;
        if (theTree.Level(aNode) < theMaxDepth)
        {
          EXPECT_LE(theTree.NbPrimitives(aNode), theLeafSize) << theName << " leaf " << aNode;
        }
        for (int i = theTree.BegPrimitive(aNode); i <= theTree.EndPrimitive(aNode); ++i)
        {
          ++aCover[i];
          EXPECT_TRUE(contains(theTree.MinPoint(aNode), theTree.MaxPoint(aNode), theSet.Box(i)))
            << theName << ": leaf " << aNode << " does not hold primitive " << i;
        }
        continue;
      }
      for (int aChild : {theTree.Child<0>(aNode), theTree.Child<1>(aNode)})
      {
        ASSERT_GT(aChild, aNode) << theName;
        ASSERT_LT(aChild, theTree.Length()) << theName;
        ++aParentCount[aChild];
        EXPECT_EQ(theTree.Level(aChild), theTree.Level(aNode) + 1) << theName;
        EXPECT_TRUE(contains(theTree.MinPoint(aNode), theTree.MaxPoint(aNode), theTree.Box(aChild)))
          << theName << ": node " << aNode << " does not hold child " << aChild;
      }
    }
    EXPECT_EQ(aParentCount[0], 0) << theName;
    for (int aNode = 1; aNode < theTree.Length(); ++aNode)
      EXPECT_EQ(aParentCount[aNode], 1) << theName << " node " << aNode;
    for (int i = 0; i < aSize; ++i)
      ASSERT_EQ(aCover[i], 1) << theName << ": primitive " << i << " is in " << aCover[i] << " leaves";
    EXPECT_EQ(theTree.Depth(), aMaxLevel) << theName;
    EXPECT_LE(theTree.Depth(), theMaxDepth) << theName;

    // The builder reorders through Swap only: the ids are still a permutation.
    std::vector<int> anIds = theSet.Ids;
    std::sort(anIds.begin(), anIds.end());
    for (int i = 0; i < aSize; ++i)
      ASSERT_EQ(anIds[i], i) << theName;
  }

  //! Every primitive whose box overlaps a query box.
  class OverlapSelector : public BVH_Traverse<double, 3, BoxSet, double>
  {
  public:
    Box3d Query;
    std::set<int> Found; // ids

    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, double& theMetric) const override
    {
      theMetric = 0.0;
      return Query.IsOut(theMin, theMax);
    }
    bool Accept(const int theIndex, const double&) override
    {
      if (Query.IsOut(mySet->Box(theIndex)))
        return false;
      Found.insert(mySet->Ids[theIndex]);
      return true;
    }
  };

  //! The primitive box nearest to a point (squared distance), pruning by the best so far.
  class NearestSelector : public BVH_Traverse<double, 3, BoxSet, double>
  {
  public:
    BVH_Vec3d Point;
    double Best = std::numeric_limits<double>::max();
    int BestId = -1;

    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, double& theMetric) const override
    {
      theMetric = BVH_Tools<double, 3>::PointBoxSquareDistance(Point, theMin, theMax);
      return theMetric > Best;
    }
    bool RejectMetric(const double& theMetric) const override { return theMetric > Best; }
    bool Accept(const int theIndex, const double&) override
    {
      const Box3d aBox = mySet->Box(theIndex);
      const double aDist = BVH_Tools<double, 3>::PointBoxSquareDistance(Point, aBox.CornerMin(), aBox.CornerMax());
      const int anId = mySet->Ids[theIndex];
      if (aDist < Best || (aDist == Best && anId < BestId))
      {
        Best = aDist;
        BestId = anId;
        return true;
      }
      return false;
    }
  };

  //! The first box hit by a ray.
  class RaySelector : public BVH_Traverse<double, 3, BoxSet, double>
  {
  public:
    BVH_Vec3d Origin, Dir;
    double Best = std::numeric_limits<double>::max();
    int BestId = -1;

    bool RejectNode(const BVH_Vec3d& theMin, const BVH_Vec3d& theMax, double& theMetric) const override
    {
      double aLeave = 0.0;
      return !BVH_Tools<double, 3>::RayBoxIntersection(Origin, Dir, theMin, theMax, theMetric, aLeave)
          || theMetric > Best;
    }
    bool RejectMetric(const double& theMetric) const override { return theMetric > Best; }
    bool Accept(const int theIndex, const double&) override
    {
      const Box3d aBox = mySet->Box(theIndex);
      double anEnter = 0.0, aLeave = 0.0;
      if (!BVH_Tools<double, 3>::RayBoxIntersection(Origin, Dir, aBox.CornerMin(), aBox.CornerMax(), anEnter, aLeave))
        return false;
      const int anId = mySet->Ids[theIndex];
      if (anEnter < Best || (anEnter == Best && anId < BestId))
      {
        Best = anEnter;
        BestId = anId;
        return true;
      }
      return false;
    }
  };

  struct BuildCase
  {
    const char* name;
    int count;
    unsigned seed;
    int leafSize;
    int maxDepth;
    bool mainAxis;
    int threads;
  };

  const BuildCase THE_BUILD_CASES[] = {
    {"empty", 0, 1, 5, 32, false, 1},
    {"single", 1, 2, 5, 32, false, 1},
    {"exactly one leaf", 5, 3, 5, 32, false, 1},
    {"one over the leaf size", 6, 4, 5, 32, false, 1},
    {"thousand, leaf 1", 1000, 5, 1, 32, false, 1},
    {"thousand, main axis only", 1000, 6, 4, 32, true, 1},
    {"thousand, depth limited", 1000, 7, 2, 4, false, 1},
    {"twenty thousand, threads", 20000, 8, 5, 32, false, 0},
    {"twenty thousand, four threads, main axis", 20000, 9, 8, 32, true, 4},
  };
}

TEST(BVH_Box, ValidityOverlapAndArea)
{
  Box3d anEmpty;
  EXPECT_FALSE(anEmpty.IsValid());
  EXPECT_EQ(anEmpty.Area(), 0.0);
  EXPECT_TRUE(anEmpty.IsOut(BVH_Vec3d(0.0)));

  Box3d aBox;
  aBox.Add(BVH_Vec3d(1.0, 2.0, 3.0));
  EXPECT_TRUE(aBox.IsValid());
  aBox.Combine(anEmpty); // an invalid box adds nothing
  EXPECT_EQ(aBox.CornerMin(), BVH_Vec3d(1.0, 2.0, 3.0));
  aBox.Add(BVH_Vec3d(0.0, 4.0, 3.5));
  EXPECT_EQ(aBox.CornerMin(), BVH_Vec3d(0.0, 2.0, 3.0));
  EXPECT_EQ(aBox.CornerMax(), BVH_Vec3d(1.0, 4.0, 3.5));
  EXPECT_DOUBLE_EQ(aBox.Area(), 2.0 * (1.0 * 2.0 + 2.0 * 0.5 + 0.5 * 1.0));
  EXPECT_EQ(aBox.Center(), BVH_Vec3d(0.5, 3.0, 3.25));

  struct Case
  {
    const char* name;
    Box3d other;
    bool out;
    bool inside;
  };
  const Box3d aUnit(BVH_Vec3d(0.0), BVH_Vec3d(1.0));
  const Case aCases[] = {
    {"same", aUnit, false, true},
    {"touching face", Box3d(BVH_Vec3d(1.0, 0.0, 0.0), BVH_Vec3d(2.0, 1.0, 1.0)), false, false},
    {"apart on z", Box3d(BVH_Vec3d(0.0, 0.0, 1.5), BVH_Vec3d(1.0, 1.0, 2.0)), true, false},
    {"inner", Box3d(BVH_Vec3d(0.25), BVH_Vec3d(0.75)), false, true},
    {"crossing", Box3d(BVH_Vec3d(0.5), BVH_Vec3d(1.5)), false, false},
    {"invalid", Box3d(), true, false},
  };
  for (const Case& aCase : aCases)
  {
    bool anOverlap = false;
    EXPECT_EQ(aUnit.IsOut(aCase.other), aCase.out) << aCase.name;
    EXPECT_EQ(aUnit.Contains(aCase.other, anOverlap), aCase.inside) << aCase.name;
    EXPECT_EQ(anOverlap, !aCase.out) << aCase.name;
  }

  // A quarter turn about z and a shift move the box's corners exactly.
  BVH_Mat4d aRot;
  aRot.SetValue(0, 0, 0.0);
  aRot.SetValue(0, 1, -1.0);
  aRot.SetValue(1, 0, 1.0);
  aRot.SetValue(1, 1, 0.0);
  aRot.SetColumn(3, BVH_Vec3d(10.0, 0.0, 0.0));
  const Box3d aMoved = Box3d(BVH_Vec3d(0.0), BVH_Vec3d(2.0, 1.0, 1.0)).Transformed(aRot);
  EXPECT_EQ(aMoved.CornerMin(), BVH_Vec3d(9.0, 0.0, 0.0));
  EXPECT_EQ(aMoved.CornerMax(), BVH_Vec3d(10.0, 2.0, 1.0));

  // The fourth axis of a 4D box is carried but never compared.
  BVH_Box<double, 4> aBox4(BVH_Vec4d(0.0, 0.0, 0.0, 0.0), BVH_Vec4d(1.0, 1.0, 1.0, 0.0));
  EXPECT_FALSE(aBox4.IsOut(BVH_Vec4d(0.5, 0.5, 0.5, 7.0)));
  EXPECT_DOUBLE_EQ(aBox4.Area(), 6.0);
}

TEST(BVH_BinnedBuilder, TreeInvariants)
{
  for (const BuildCase& aCase : THE_BUILD_CASES)
  {
    quorvane::handle<BoxSet> aSet = randomBoxes(aCase.count, aCase.seed);
    aSet->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(aCase.leafSize, aCase.maxDepth, aCase.mainAxis,
                                                          aCase.threads));
    const quorvane::handle<BVH_Tree<double, 3>>& aTree = aSet->BVH();
    ASSERT_FALSE(aTree.IsNull()) << aCase.name;
    checkTree(*aSet, *aTree, aCase.leafSize, aCase.maxDepth, aCase.name);
  }
}

TEST(BVH_BinnedBuilder, CoincidentPrimitivesStillRespectLeafSize)
{
  // All centres equal: no binned split exists, the builder halves by count.
  quorvane::handle<BoxSet> aSet = new BoxSet();
  for (int i = 0; i < 100; ++i)
  {
    aSet->Boxes.push_back(Box3d(BVH_Vec3d(0.0), BVH_Vec3d(1.0)));
    aSet->Ids.push_back(i);
  }
  checkTree(*aSet, *aSet->BVH(), 5, 32, "coincident");

  // With a depth limit the deepest leaves keep what is left.
  aSet->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(1, 3));
  const quorvane::handle<BVH_Tree<double, 3>>& aTree = aSet->BVH();
  checkTree(*aSet, *aTree, 1, 3, "coincident, depth 3");
  EXPECT_EQ(aTree->Depth(), 3);
  EXPECT_EQ(aTree->Length(), 15);
}

TEST(BVH_BinnedBuilder, NonFiniteCoordinatesStillGiveACompleteTree)
{
  // Broken input must not hang or lose primitives: every element still ends
  // in exactly one leaf, and leaves stay within the leaf size.
  quorvane::handle<BoxSet> aSet = randomBoxes(3000, 14);
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 3000; i += 7)
    aSet->Boxes[i] = Box3d(BVH_Vec3d(aNaN, 0.0, aNaN), BVH_Vec3d(aNaN, 1.0, aNaN));
  for (int i = 3; i < 3000; i += 11)
    aSet->Boxes[i] = Box3d(BVH_Vec3d(-anInf, 0.0, 0.0), BVH_Vec3d(anInf, 1.0, 1.0));
  for (const int aThreads : {1, 0})
  {
    aSet->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(4, 32, false, aThreads));
    const BVH_Tree<double, 3>& aTree = *aSet->BVH();
    std::vector<int> aCover(aSet->Size(), 0);
    for (int aNode = 0; aNode < aTree.Length(); ++aNode)
    {
      if (!aTree.IsOuter(aNode))
        continue;
      EXPECT_LE(aTree.NbPrimitives(aNode), 4);
      for (int i = aTree.BegPrimitive(aNode); i <= aTree.EndPrimitive(aNode); ++i)
        ++aCover[i];
    }
    EXPECT_EQ(std::count(aCover.begin(), aCover.end(), 1), aSet->Size()) << aThreads << " threads";
  }
}

TEST(BVH_BinnedBuilder, ThreadsGiveTheSameTreeAndOrder)
{
  quorvane::handle<BoxSet> aSeq = randomBoxes(50000, 11);
  quorvane::handle<BoxSet> aPar = randomBoxes(50000, 11);
  aSeq->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(5, 32, false, 1));
  aPar->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(5, 32, false, 0));
  const BVH_Tree<double, 3>& aT1 = *aSeq->BVH();
  const BVH_Tree<double, 3>& aT2 = *aPar->BVH();
  ASSERT_EQ(aT1.Length(), aT2.Length());
  EXPECT_TRUE(aT1.NodeInfoBuffer() == aT2.NodeInfoBuffer());
  EXPECT_TRUE(aT1.MinPointBuffer() == aT2.MinPointBuffer());
  EXPECT_TRUE(aT1.MaxPointBuffer() == aT2.MaxPointBuffer());
  EXPECT_EQ(aSeq->Ids, aPar->Ids);
}

TEST(BVH_BinnedBuilder, ElementFailureReachesTheCaller)
{
  for (const int aThreads : {1, 0})
  {
    quorvane::handle<BoxSet> aSet = randomBoxes(10000, 12);
    aSet->SetBuilder(new BVH_BinnedBuilder<double, 3, 32>(5, 32, false, aThreads));
    aSet->Box(); // the whole-set box is computed before the failing element is armed
    aSet->ThrowAt = 7777;
    EXPECT_THROW(aSet->BVH(), Standard_OutOfRange) << aThreads << " threads";
  }
}

TEST(BVH_PrimitiveSet, RebuildsOnlyWhenDirty)
{
  quorvane::handle<BoxSet> aSet = randomBoxes(200, 13);
  const BVH_Tree<double, 3>* aTree = aSet->BVH().get();
  const int aLength = aTree->Length();
  ASSERT_GT(aLength, 1);

  // Growing the set without marking it dirty keeps the old tree.
  aSet->Boxes.push_back(Box3d(BVH_Vec3d(5.0), BVH_Vec3d(6.0)));
  aSet->Ids.push_back(200);
  EXPECT_EQ(aSet->BVH()->Length(), aLength);
  EXPECT_TRUE(aSet->Box().IsOut(BVH_Vec3d(5.5)));

  aSet->MarkDirty();
  EXPECT_FALSE(aSet->Box().IsOut(BVH_Vec3d(5.5)));
  checkTree(*aSet, *aSet->BVH(), 5, 32, "after MarkDirty");
  EXPECT_FALSE(aSet->IsDirty());
  EXPECT_FALSE(aSet->Box().IsOut(BVH_Vec3d(5.5)));

  EXPECT_STREQ(aSet->DynamicType()->Parent()->Name(), "BVH_PrimitiveSet<double, 3>");
  EXPECT_TRUE(aSet->IsKind((BVH_Object<double, 3>::get_type_descriptor())));
  EXPECT_STREQ((BVH_Tree<double, 4>::get_type_descriptor()->Name()), "BVH_Tree<double, 4>");
}

TEST(BVH_Traverse, QueriesAgreeWithBruteForce)
{
  struct Case
  {
    const char* name;
    int count;
    unsigned seed;
    double maxSize;
  };
  const Case aCases[] = {
    {"tiny", 7, 21, 0.5},
    {"sparse small boxes", 2000, 22, 0.01},
    {"dense big boxes", 3000, 23, 0.3},
    {"many", 30000, 24, 0.02},
  };
  for (const Case& aCase : aCases)
  {
    quorvane::handle<BoxSet> aSet = randomBoxes(aCase.count, aCase.seed, aCase.maxSize);
    const quorvane::handle<BVH_Tree<double, 3>> aTree = aSet->BVH();
    std::mt19937 aGen(aCase.seed * 7 + 1);
    std::uniform_real_distribution<double> aPos(-1.5, 1.5), aSize(0.0, 0.4);
    for (int aQuery = 0; aQuery < 40; ++aQuery)
    {
      // Box overlap.
      const BVH_Vec3d aMin(aPos(aGen), aPos(aGen), aPos(aGen));
      OverlapSelector anOverlap;
      anOverlap.SetBVHSet(aSet.get());
      anOverlap.Query = Box3d(aMin, aMin + BVH_Vec3d(aSize(aGen), aSize(aGen), aSize(aGen)));
      const int anAccepted = anOverlap.Select(aTree);
      std::set<int> anExpected;
      for (int i = 0; i < aSet->Size(); ++i)
        if (!anOverlap.Query.IsOut(aSet->Boxes[i]))
          anExpected.insert(aSet->Ids[i]);
      EXPECT_EQ(anOverlap.Found, anExpected) << aCase.name << " query " << aQuery;
      EXPECT_EQ(anAccepted, int(anExpected.size())) << aCase.name;

      // Nearest box to a point.
      NearestSelector aNearest;
      aNearest.SetBVHSet(aSet.get());
      aNearest.Point = BVH_Vec3d(aPos(aGen), aPos(aGen), aPos(aGen));
      aNearest.Select(aTree);
      double aBest = std::numeric_limits<double>::max();
      int aBestId = -1;
      for (int i = 0; i < aSet->Size(); ++i)
      {
        const double aDist = BVH_Tools<double, 3>::PointBoxSquareDistance(
          aNearest.Point, aSet->Boxes[i].CornerMin(), aSet->Boxes[i].CornerMax());
        if (aDist < aBest || (aDist == aBest && aSet->Ids[i] < aBestId))
        {
          aBest = aDist;
          aBestId = aSet->Ids[i];
        }
      }
      EXPECT_EQ(aNearest.Best, aBest) << aCase.name << " query " << aQuery;
      EXPECT_EQ(aNearest.BestId, aBestId) << aCase.name << " query " << aQuery;

      // First box along a ray (some rays run along an axis).
      RaySelector aRay;
      aRay.SetBVHSet(aSet.get());
      aRay.Origin = BVH_Vec3d(aPos(aGen), aPos(aGen), aPos(aGen));
      aRay.Dir = BVH_Vec3d(aPos(aGen), aPos(aGen), aPos(aGen));
      if (aQuery % 4 == 0)
        aRay.Dir = BVH_Vec3d(0.0, aQuery % 8 == 0 ? 1.0 : -1.0, 0.0);
      aRay.Select(aTree);
      double aFirst = std::numeric_limits<double>::max();
      int aFirstId = -1;
      for (int i = 0; i < aSet->Size(); ++i)
      {
        double anEnter = 0.0, aLeave = 0.0;
        if (BVH_Tools<double, 3>::RayBoxIntersection(aRay.Origin, aRay.Dir, aSet->Boxes[i].CornerMin(),
                                                     aSet->Boxes[i].CornerMax(), anEnter, aLeave)
            && (anEnter < aFirst || (anEnter == aFirst && aSet->Ids[i] < aFirstId)))
        {
          aFirst = anEnter;
          aFirstId = aSet->Ids[i];
        }
      }
      EXPECT_EQ(aRay.BestId, aFirstId) << aCase.name << " query " << aQuery;
    }
  }
}

TEST(BVH_PairTraverse, OverlappingPairsAgreeWithBruteForce)
{
  class PairSelector : public BVH_PairTraverse<double, 3, BoxSet>
  {
  public:
    std::set<std::pair<int, int>> Found;
    bool RejectNode(const BVH_Vec3d& theMin1, const BVH_Vec3d& theMax1, const BVH_Vec3d& theMin2,
                    const BVH_Vec3d& theMax2) const override
    {
      return Box3d(theMin1, theMax1).IsOut(theMin2, theMax2);
    }
    bool Accept(const int theIndex1, const int theIndex2) override
    {
      if (mySet1->Box(theIndex1).IsOut(mySet2->Box(theIndex2)))
        return false;
      Found.insert(std::make_pair(mySet1->Ids[theIndex1], mySet2->Ids[theIndex2]));
      return true;
    }
  };

  quorvane::handle<BoxSet> aSet1 = randomBoxes(1500, 31, 0.08);
  quorvane::handle<BoxSet> aSet2 = randomBoxes(900, 32, 0.12);
  PairSelector aSelector;
  aSelector.SetBVHSets(aSet1.get(), aSet2.get());
  aSelector.Select(aSet1->BVH(), aSet2->BVH());
  std::set<std::pair<int, int>> anExpected;
  for (int i = 0; i < aSet1->Size(); ++i)
    for (int j = 0; j < aSet2->Size(); ++j)
      if (!aSet1->Boxes[i].IsOut(aSet2->Boxes[j]))
        anExpected.insert(std::make_pair(aSet1->Ids[i], aSet2->Ids[j]));
  EXPECT_FALSE(anExpected.empty());
  EXPECT_EQ(aSelector.Found, anExpected);
}

TEST(BVH_Triangulation, NearestTriangleAgreesWithBruteForce)
{
  // A 4D triangulation as the measurement tools use it: w = 0 everywhere.
  quorvane::handle<BVH_Triangulation<double, 4>> aTris = new BVH_Triangulation<double, 4>();
  std::mt19937 aGen(41);
  std::uniform_real_distribution<double> aPos(-1.0, 1.0), aSmall(-0.05, 0.05);
  for (int i = 0; i < 5000; ++i)
  {
    const BVH_Vec4d aBase(aPos(aGen), aPos(aGen), aPos(aGen), 0.0);
    for (int k = 0; k < 3; ++k)
      aTris->Vertices.push_back(aBase + BVH_Vec4d(aSmall(aGen), aSmall(aGen), aSmall(aGen), 0.0));
    aTris->Elements.push_back(BVH_Vec4i(3 * i, 3 * i + 1, 3 * i + 2, i));
  }
  aTris->MarkDirty();
  const quorvane::handle<BVH_Tree<double, 4>> aTree = aTris->BVH();

  typedef BVH_Tools<double, 4> Tools;
  for (int aQuery = 0; aQuery < 50; ++aQuery)
  {
    const BVH_Vec4d aPoint(aPos(aGen), aPos(aGen), aPos(aGen), 0.0);
    double aBest = std::numeric_limits<double>::max();
    std::vector<int> aStack(1, 0);
    while (!aStack.empty())
    {
      const int aNode = aStack.back();
      aStack.pop_back();
      if (Tools::PointBoxSquareDistance(aPoint, aTree->MinPoint(aNode), aTree->MaxPoint(aNode)) > aBest)
        continue;
      if (!aTree->IsOuter(aNode))
      {
        aStack.push_back(aTree->Child<0>(aNode));
        aStack.push_back(aTree->Child<1>(aNode));
        continue;
      }
      for (int i = aTree->BegPrimitive(aNode); i <= aTree->EndPrimitive(aNode); ++i)
      {
        const BVH_Vec4i& anElem = aTris->Elements[i];
        aBest = std::min(aBest, Tools::PointTriangleSquareDistance(aPoint, aTris->Vertices[anElem.x()],
                                                                   aTris->Vertices[anElem.y()],
                                                                   aTris->Vertices[anElem.z()]));
      }
    }
    double aBrute = std::numeric_limits<double>::max();
    for (const BVH_Vec4i& anElem : aTris->Elements)
      aBrute = std::min(aBrute, Tools::PointTriangleSquareDistance(aPoint, aTris->Vertices[anElem.x()],
                                                                   aTris->Vertices[anElem.y()],
                                                                   aTris->Vertices[anElem.z()]));
    EXPECT_EQ(aBest, aBrute) << "query " << aQuery;
  }
}

TEST(BVH_Tools, PointTriangleProjectionIsTheNearestPoint)
{
  // Compare with a dense barycentric sampling: the projection is never
  // farther than the best sample and lies on the triangle's plane and inside.
  typedef BVH_Tools<double, 3> Tools;
  std::mt19937 aGen(51);
  std::uniform_real_distribution<double> aPos(-1.0, 1.0);
  for (int aTrial = 0; aTrial < 100; ++aTrial)
  {
    const BVH_Vec3d aA(aPos(aGen), aPos(aGen), aPos(aGen)), aB(aPos(aGen), aPos(aGen), aPos(aGen)),
      aC(aPos(aGen), aPos(aGen), aPos(aGen));
    const BVH_Vec3d aP(2.0 * aPos(aGen), 2.0 * aPos(aGen), 2.0 * aPos(aGen));
    const double aDist = Tools::PointTriangleSquareDistance(aP, aA, aB, aC);
    double aSampled = std::numeric_limits<double>::max();
    const int aSteps = 60;
    for (int i = 0; i <= aSteps; ++i)
      for (int j = 0; j <= aSteps - i; ++j)
      {
        const double u = double(i) / aSteps, v = double(j) / aSteps;
        const BVH_Vec3d aQ = aA + (aB - aA) * u + (aC - aA) * v;
        aSampled = std::min(aSampled, (aQ - aP).SquareModulus());
      }
    EXPECT_LE(aDist, aSampled + 1e-12) << "trial " << aTrial;
    EXPECT_GE(std::sqrt(aDist), std::sqrt(aSampled) - 0.05) << "trial " << aTrial;
  }
  // Degenerate triangle (all vertices equal) gives the vertex.
  EXPECT_EQ(Tools::PointTriangleProjection(BVH_Vec3d(1.0), BVH_Vec3d(0.0), BVH_Vec3d(0.0), BVH_Vec3d(0.0)),
            BVH_Vec3d(0.0));
}

TEST(BVH_ObjectSet, TreeOverObjects)
{
  // Objects are whole triangulations; the set's tree is over their boxes.
  BVH_ObjectSet<float, 3> anObjects;
  for (int i = 0; i < 20; ++i)
  {
    quorvane::handle<BVH_Triangulation<float, 3>> aTri = new BVH_Triangulation<float, 3>();
    const float anOffset = float(i) * 3.0f;
    aTri->Vertices = {BVH_Vec3f(anOffset, 0.0f, 0.0f), BVH_Vec3f(anOffset + 1.0f, 0.0f, 0.0f),
                      BVH_Vec3f(anOffset, 1.0f, 0.0f)};
    aTri->Elements = {BVH_Vec4i(0, 1, 2, 0)};
    anObjects.Objects().push_back(aTri);
  }
  BVH_Tree<float, 3> aTree;
  BVH_BinnedBuilder<float, 3, 8> aBuilder(1, 32);
  aBuilder.Build(&anObjects, &aTree, anObjects.Box());
  int aLeaves = 0;
  for (int aNode = 0; aNode < aTree.Length(); ++aNode)
    if (aTree.IsOuter(aNode))
    {
      ++aLeaves;
      EXPECT_EQ(aTree.NbPrimitives(aNode), 1);
      EXPECT_FALSE(aTree.Box(aNode).IsOut(anObjects.Box(aTree.BegPrimitive(aNode))));
    }
  EXPECT_EQ(aLeaves, 20);
  EXPECT_EQ(aTree.MinPoint(0), BVH_Vec3f(0.0f));
  EXPECT_EQ(aTree.MaxPoint(0), BVH_Vec3f(58.0f, 1.0f, 0.0f));
}
