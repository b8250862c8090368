#ifndef BVH_Traverse_HeaderFile
#define BVH_Traverse_HeaderFile

#include <BVH_Tree.hxx>

//! Depth-first walk of one tree driven by a subclass: RejectNode prunes a
//! node by its box (and computes its metric), Accept receives the primitives
//! of the leaves reached. Where both children survive, the one with the
//! better metric is visited first, so a nearest-first search can tighten its
//! bound early and RejectMetric can drop the nodes left on the stack.
template <class T, int N, class SetType = void, class MetricType = T>
class BVH_Traverse
{
public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;

  BVH_Traverse() : mySet(nullptr) {}
  virtual ~BVH_Traverse() {}

  void SetBVHSet(SetType* theSet) { mySet = theSet; }
  SetType* BVHSet() const { return mySet; }

  //! True to skip the node; otherwise theMetric is filled for ordering.
  virtual bool RejectNode(const BVH_VecNt& theCMin, const BVH_VecNt& theCMax, MetricType& theMetric) const = 0;
  //! Receives one primitive of a reached leaf; true when it counts as accepted.
  virtual bool Accept(const int theIndex, const MetricType& theMetric) = 0;
  //! Whether theLeft should be visited before theRight.
  virtual bool IsMetricBetter(const MetricType& theLeft, const MetricType& theRight) const
  {
    return theLeft < theRight;
  }
  //! True to drop a node popped from the stack, given its metric.
  virtual bool RejectMetric(const MetricType&) const { return false; }
  //! True to end the walk at once.
  virtual bool Stop() const { return false; }

  //! Walks theTree; returns the number of accepted primitives.
  int Select(const quorvane::handle<BVH_Tree<T, N>>& theTree)
  {
    if (theTree.IsNull() || theTree->Length() == 0)
      return 0;
    struct Entry
    {
      int Node;
      MetricType Metric;
    };
    // Each inner level pushes at most one node, plus the root.
    std::vector<Entry> aStack;
    aStack.reserve(theTree->Depth() + 2);

    MetricType aRootMetric;
    if (RejectNode(theTree->MinPoint(0), theTree->MaxPoint(0), aRootMetric))
      return 0;
    aStack.push_back(Entry{0, aRootMetric});
    int anAccepted = 0;
    while (!aStack.empty())
    {
      Entry anEntry = aStack.back();
      aStack.pop_back();
      if (RejectMetric(anEntry.Metric))
        continue;
      for (;;)
      {
        const int aNode = anEntry.Node;
        if (theTree->IsOuter(aNode))
        {
          for (int anIndex = theTree->BegPrimitive(aNode); anIndex <= theTree->EndPrimitive(aNode); ++anIndex)
          {
            if (Accept(anIndex, anEntry.Metric))
              ++anAccepted;
            if (Stop())
              return anAccepted;
          }
          break;
        }
        const int aLft = theTree->template Child<0>(aNode);
        const int aRgh = theTree->template Child<1>(aNode);
        MetricType aLftMetric, aRghMetric;
        const bool aLftOut = RejectNode(theTree->MinPoint(aLft), theTree->MaxPoint(aLft), aLftMetric);
        const bool aRghOut = RejectNode(theTree->MinPoint(aRgh), theTree->MaxPoint(aRgh), aRghMetric);
        if (aLftOut && aRghOut)
          break;
        if (aLftOut)
          anEntry = Entry{aRgh, aRghMetric};
        else if (aRghOut)
          anEntry = Entry{aLft, aLftMetric};
        else if (IsMetricBetter(aRghMetric, aLftMetric))
        {
          aStack.push_back(Entry{aLft, aLftMetric});
          anEntry = Entry{aRgh, aRghMetric};
        }
        else
        {
          aStack.push_back(Entry{aRgh, aRghMetric});
          anEntry = Entry{aLft, aLftMetric};
        }
        if (RejectMetric(anEntry.Metric))
          break;
      }
      if (Stop())
        break;
    }
    return anAccepted;
  }

protected:
  SetType* mySet;
};

//! Simultaneous walk of two trees: pairs of nodes whose boxes RejectNode
//! keeps are refined until both are leaves, whose primitive pairs go to Accept.
template <class T, int N, class SetType = void>
class BVH_PairTraverse
{
public:
  typedef typename BVH::VectorType<T, N>::Type BVH_VecNt;

  BVH_PairTraverse() : mySet1(nullptr), mySet2(nullptr) {}
  virtual ~BVH_PairTraverse() {}

  void SetBVHSets(SetType* theSet1, SetType* theSet2)
  {
    mySet1 = theSet1;
    mySet2 = theSet2;
  }

  //! True to skip the pair of nodes.
  virtual bool RejectNode(const BVH_VecNt& theCMin1, const BVH_VecNt& theCMax1,
                          const BVH_VecNt& theCMin2, const BVH_VecNt& theCMax2) const = 0;
  //! Receives one pair of primitives; true when it counts as accepted.
  virtual bool Accept(const int theIndex1, const int theIndex2) = 0;
  virtual bool Stop() const { return false; }

  //! Walks both trees; returns the number of accepted pairs.
  int Select(const quorvane::handle<BVH_Tree<T, N>>& theTree1, const quorvane::handle<BVH_Tree<T, N>>& theTree2)
  {
    if (theTree1.IsNull() || theTree2.IsNull() || theTree1->Length() == 0 || theTree2->Length() == 0)
      return 0;
    const BVH_Tree<T, N>& aT1 = *theTree1;
    const BVH_Tree<T, N>& aT2 = *theTree2;
    if (RejectNode(aT1.MinPoint(0), aT1.MaxPoint(0), aT2.MinPoint(0), aT2.MaxPoint(0)))
      return 0;
    std::vector<std::pair<int, int>> aStack;
    aStack.reserve(3 * (aT1.Depth() + aT2.Depth()) + 2);
    aStack.emplace_back(0, 0);
    int anAccepted = 0;
    while (!aStack.empty())
    {
      const std::pair<int, int> aPair = aStack.back();
      aStack.pop_back();
      const bool aLeaf1 = aT1.IsOuter(aPair.first), aLeaf2 = aT2.IsOuter(aPair.second);
      if (aLeaf1 && aLeaf2)
      {
        for (int i = aT1.BegPrimitive(aPair.first); i <= aT1.EndPrimitive(aPair.first); ++i)
          for (int j = aT2.BegPrimitive(aPair.second); j <= aT2.EndPrimitive(aPair.second); ++j)
          {
            if (Accept(i, j))
              ++anAccepted;
            if (Stop())
              return anAccepted;
          }
        continue;
      }
      int aNodes1[2] = {aPair.first, -1}, aNodes2[2] = {aPair.second, -1};
      if (!aLeaf1)
      {
        aNodes1[0] = aT1.template Child<0>(aPair.first);
        aNodes1[1] = aT1.template Child<1>(aPair.first);
      }
      if (!aLeaf2)
      {
        aNodes2[0] = aT2.template Child<0>(aPair.second);
        aNodes2[1] = aT2.template Child<1>(aPair.second);
      }
      // Pushed in reverse so that pairs are visited in (left, left) first order.
      for (int i = 1; i >= 0; --i)
        for (int j = 1; j >= 0; --j)
        {
          const int aN1 = aNodes1[i], aN2 = aNodes2[j];
          if (aN1 < 0 || aN2 < 0)
            continue;
          if (!RejectNode(aT1.MinPoint(aN1), aT1.MaxPoint(aN1), aT2.MinPoint(aN2), aT2.MaxPoint(aN2)))
            aStack.emplace_back(aN1, aN2);
        }
    }
    return anAccepted;
  }

protected:
  SetType* mySet1;
  SetType* mySet2;
};

#endif
