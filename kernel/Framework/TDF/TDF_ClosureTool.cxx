#include <TDF_ClosureTool.hxx>

#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>

#include <algorithm>
#include <vector>

void TDF_ClosureTool::Closure(const quorvane::handle<TDF_DataSet>& theDataSet)
{
  Closure(theDataSet, TDF_IDFilter(), TDF_ClosureMode());
}

void TDF_ClosureTool::Closure(const quorvane::handle<TDF_DataSet>& theDataSet,
                              const TDF_IDFilter& theFilter,
                              const TDF_ClosureMode& theMode)
{
  if (theDataSet.IsNull())
    return;
  for (const TDF_Label& aRoot : theDataSet->Roots())
    Closure(aRoot, theDataSet->Labels(), theDataSet->Attributes(), theFilter, theMode);
}

void TDF_ClosureTool::Closure(const TDF_Label& theLabel,
                              TDF_LabelMap& theLabels,
                              TDF_AttributeMap& theAttributes,
                              const TDF_IDFilter& theFilter,
                              const TDF_ClosureMode& theMode)
{
  if (theLabel.IsNull())
    return;
  // A work list, not recursion: reference chains may be long.
  std::vector<TDF_Label> aToVisit(1, theLabel);
  TDF_LabelMap aVisited;
  const quorvane::handle<TDF_DataSet> aReferences = new TDF_DataSet();
  while (!aToVisit.empty())
  {
    const TDF_Label aLabel = aToVisit.back();
    aToVisit.pop_back();
    if (aLabel.IsNull() || !aVisited.Add(aLabel))
      continue;
    theLabels.Add(aLabel);

    for (TDF_AttributeIterator anIter(aLabel); anIter.More(); anIter.Next())
    {
      const quorvane::handle<TDF_Attribute> anAttribute = anIter.Value();
      if (!theFilter.IsKept(anAttribute) || !theAttributes.Add(anAttribute) || !theMode.References())
        continue;
      aReferences->Clear();
      anAttribute->References(aReferences);
      for (TDF_AttributeMap::Iterator aRefIter(aReferences->Attributes()); aRefIter.More(); aRefIter.Next())
      {
        const quorvane::handle<TDF_Attribute>& aReferred = aRefIter.Key();
        if (!aReferred.IsNull() && theFilter.IsKept(aReferred) && theAttributes.Add(aReferred))
          aToVisit.push_back(aReferred->Label());
      }
      for (TDF_LabelMap::Iterator aRefIter(aReferences->Labels()); aRefIter.More(); aRefIter.Next())
      {
        if (!aRefIter.Key().IsNull() && !aVisited.Contains(aRefIter.Key()))
          aToVisit.push_back(aRefIter.Key());
      }
    }

    if (theMode.Descendants())
    {
      // Pushed in reverse so that children are visited in tag order.
      const std::size_t aFirst = aToVisit.size();
      for (TDF_ChildIterator aChild(aLabel); aChild.More(); aChild.Next())
        aToVisit.push_back(aChild.Value());
      std::reverse(aToVisit.begin() + static_cast<std::ptrdiff_t>(aFirst), aToVisit.end());
    }
  }
}
