#include <TDF_CopyTool.hxx>

#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>

#include <utility>
#include <vector>

void TDF_CopyTool::Copy(const quorvane::handle<TDF_DataSet>& theDataSet,
                        const quorvane::handle<TDF_RelocationTable>& theRelocationTable)
{
  Copy(theDataSet, theRelocationTable, TDF_IDFilter());
}

void TDF_CopyTool::Copy(const quorvane::handle<TDF_DataSet>& theDataSet,
                        const quorvane::handle<TDF_RelocationTable>& theRelocationTable,
                        const TDF_IDFilter& theFilter)
{
  if (theDataSet.IsNull() || theRelocationTable.IsNull())
    return;

  typedef std::pair<quorvane::handle<TDF_Attribute>, quorvane::handle<TDF_Attribute>> AttributePair;
  std::vector<AttributePair> aPairs;
  // Targets of labels met on the way that are not in the set themselves.
  TDF_LabelDataMap aPassage;

  for (const TDF_Label& aRoot : theDataSet->Roots())
  {
    TDF_Label aRootTarget;
    if (!theRelocationTable->HasRelocation(aRoot, aRootTarget) || aRootTarget.IsNull())
      continue;

    // Tree order keeps the attribute order of the copies that of the source.
    std::vector<TDF_Label> aLabels(1, aRoot);
    for (TDF_ChildIterator anIter(aRoot, Standard_True); anIter.More(); anIter.Next())
      aLabels.push_back(anIter.Value());

    for (const TDF_Label& aLabel : aLabels)
    {
      const Standard_Boolean isInSet = theDataSet->ContainsLabel(aLabel);
      TDF_Label aTarget;
      if (const TDF_Label* aKnown = theRelocationTable->LabelTable().Seek(aLabel))
        aTarget = *aKnown;
      else if (const TDF_Label* aPassed = aPassage.Seek(aLabel))
        aTarget = *aPassed;
      else
      {
        const TDF_Label aFather = aLabel.Father();
        const TDF_Label* aFatherTarget = theRelocationTable->LabelTable().Seek(aFather);
        if (aFatherTarget == nullptr)
          aFatherTarget = aPassage.Seek(aFather);
        if (aFatherTarget == nullptr || aFatherTarget->IsNull())
          continue;
        aTarget = aFatherTarget->FindChild(aLabel.Tag(), isInSet);
        if (aTarget.IsNull())
          continue;
        if (isInSet)
          theRelocationTable->SetRelocation(aLabel, aTarget);
        else
          aPassage.Bind(aLabel, aTarget);
      }
      if (!isInSet || aTarget.IsNull())
        continue;

      for (TDF_AttributeIterator anAttIter(aLabel); anAttIter.More(); anAttIter.Next())
      {
        const quorvane::handle<TDF_Attribute> aSource = anAttIter.Value();
        if (!theDataSet->ContainsAttribute(aSource) || !theFilter.IsKept(aSource))
          continue;
        quorvane::handle<TDF_Attribute> aCopy;
        if (aTarget.FindAttribute(aSource->ID(), aCopy))
        {
          if (aCopy->DynamicType() != aSource->DynamicType())
            continue; // same ID, other kind: nothing sensible to paste
        }
        else
        {
          aCopy = aSource->NewEmpty();
          if (aCopy->ID() != aSource->ID())
            aCopy->SetID(aSource->ID());
          aTarget.AddAttribute(aCopy);
        }
        theRelocationTable->SetRelocation(aSource, aCopy);
        aPairs.emplace_back(aSource, aCopy);
      }
    }
  }

  for (const AttributePair& aPair : aPairs)
    aPair.first->Paste(aPair.second, theRelocationTable);
}
