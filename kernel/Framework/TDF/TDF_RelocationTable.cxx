#include <TDF_RelocationTable.hxx>

#include <TDF_Tool.hxx>

#include <vector>

Standard_Boolean TDF_RelocationTable::HasRelocation(const TDF_Label& theSource, TDF_Label& theTarget) const
{
  theTarget.Nullify();
  if (const TDF_Label* aTarget = myLabels.Seek(theSource))
  {
    theTarget = *aTarget;
    return Standard_True;
  }
  if (myAfterRelocate && !theSource.IsNull())
  {
    std::vector<Standard_Integer> aTags;
    for (TDF_Label anAncestor = theSource; !anAncestor.IsNull(); anAncestor = anAncestor.Father())
    {
      const TDF_Label* aTarget = myLabels.Seek(anAncestor);
      if (aTarget == nullptr)
      {
        aTags.push_back(anAncestor.Tag());
        continue;
      }
      if (aTarget->IsNull())
        break;
      TDF_Label aLabel = *aTarget;
      for (auto aTag = aTags.rbegin(); aTag != aTags.rend(); ++aTag)
        aLabel = aLabel.FindChild(*aTag, Standard_True);
      theTarget = aLabel;
      return Standard_True;
    }
  }
  if (mySelfRelocate)
  {
    theTarget = theSource;
    return Standard_True;
  }
  return Standard_False;
}

Standard_Boolean TDF_RelocationTable::HasRelocation(const quorvane::handle<TDF_Attribute>& theSource,
                                                    quorvane::handle<TDF_Attribute>& theTarget) const
{
  theTarget.Nullify();
  if (const quorvane::handle<TDF_Attribute>* aTarget = myAttributes.Seek(theSource))
  {
    theTarget = *aTarget;
    return Standard_True;
  }
  if (mySelfRelocate)
  {
    theTarget = theSource;
    return Standard_True;
  }
  return Standard_False;
}

void TDF_RelocationTable::SetTransientRelocation(const quorvane::handle<Standard_Transient>& theSource,
                                                 const quorvane::handle<Standard_Transient>& theTarget)
{
  if (myTransients.Contains(theSource))
    myTransients.ChangeFromKey(theSource) = theTarget;
  else
    myTransients.Add(theSource, theTarget);
}

Standard_Boolean TDF_RelocationTable::HasTransientRelocation(const quorvane::handle<Standard_Transient>& theSource,
                                                             quorvane::handle<Standard_Transient>& theTarget) const
{
  theTarget.Nullify();
  if (myTransients.Contains(theSource))
  {
    theTarget = myTransients.FindFromKey(theSource);
    return Standard_True;
  }
  if (mySelfRelocate)
  {
    theTarget = theSource;
    return Standard_True;
  }
  return Standard_False;
}

void TDF_RelocationTable::Clear()
{
  myLabels.Clear();
  myAttributes.Clear();
  myTransients.Clear();
}

void TDF_RelocationTable::TargetLabelMap(TDF_LabelMap& theLabels) const
{
  for (TDF_LabelDataMap::Iterator anIter(myLabels); anIter.More(); anIter.Next())
    theLabels.Add(anIter.Value());
}

void TDF_RelocationTable::TargetAttributeMap(TDF_AttributeMap& theAttributes) const
{
  for (TDF_AttributeDataMap::Iterator anIter(myAttributes); anIter.More(); anIter.Next())
    theAttributes.Add(anIter.Value());
}

Standard_OStream& TDF_RelocationTable::Dump(const Standard_Boolean theDumpLabels,
                                            const Standard_Boolean theDumpAttributes,
                                            const Standard_Boolean theDumpTransients,
                                            Standard_OStream& theStream) const
{
  theStream << "TDF_RelocationTable" << (mySelfRelocate ? " (self relocation)" : "")
            << (myAfterRelocate ? " (after relocation)" : "") << "\n";
  if (theDumpLabels)
  {
    for (TDF_LabelDataMap::Iterator anIter(myLabels); anIter.More(); anIter.Next())
      theStream << "  " << TDF_Tool::Entry(anIter.Key()) << " -> " << TDF_Tool::Entry(anIter.Value()) << "\n";
  }
  if (theDumpAttributes)
  {
    for (TDF_AttributeDataMap::Iterator anIter(myAttributes); anIter.More(); anIter.Next())
      theStream << "  " << anIter.Key() << " -> " << anIter.Value() << "\n";
  }
  if (theDumpTransients)
    theStream << "  " << myTransients.Extent() << " transient relocations\n";
  return theStream;
}
