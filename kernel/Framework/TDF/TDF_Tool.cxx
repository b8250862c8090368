#include <TDF_Tool.hxx>

#include <TDF_AttributeIterator.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Data.hxx>
#include <TDF_DataSet.hxx>

#include <climits>
#include <cstring>
#include <vector>

namespace
{
  //! Parses an entry into its tags; false when it is malformed.
  bool parseEntry(const char* theEntry, std::size_t theLength, std::vector<Standard_Integer>& theTags)
  {
    theTags.clear();
    if (theEntry == nullptr || theLength == 0)
      return false;
    std::size_t aPos = 0;
    for (;;)
    {
      long long aValue = 0;
      std::size_t aDigits = 0;
      while (aPos < theLength && theEntry[aPos] >= '0' && theEntry[aPos] <= '9')
      {
        aValue = aValue * 10 + (theEntry[aPos] - '0');
        if (aValue > INT_MAX)
          return false;
        ++aPos;
        ++aDigits;
      }
      if (aDigits == 0)
        return false;
      theTags.push_back(static_cast<Standard_Integer>(aValue));
      if (aPos == theLength)
        break;
      if (theEntry[aPos] != ':')
        return false;
      ++aPos;
    }
    return theTags.front() == 0;
  }

  void labelFromTags(const quorvane::handle<TDF_Data>& theData,
                     const std::vector<Standard_Integer>& theTags,
                     TDF_Label& theLabel,
                     const Standard_Boolean theCreate)
  {
    theLabel.Nullify();
    if (theData.IsNull() || theTags.empty() || theTags.front() != 0)
      return;
    TDF_Label aLabel = theData->Root();
    for (std::size_t anIndex = 1; anIndex < theTags.size() && !aLabel.IsNull(); ++anIndex)
      aLabel = aLabel.FindChild(theTags[anIndex], theCreate);
    theLabel = aLabel;
  }

  std::vector<Standard_Integer> tagsOf(const TDF_Label& theLabel)
  {
    std::vector<Standard_Integer> aTags;
    for (TDF_Label aLabel = theLabel; !aLabel.IsNull(); aLabel = aLabel.Father())
      aTags.push_back(aLabel.Tag());
    return std::vector<Standard_Integer>(aTags.rbegin(), aTags.rend());
  }
}

void TDF_Tool::Entry(const TDF_Label& theLabel, TCollection_AsciiString& theEntry)
{
  theEntry = Entry(theLabel);
}

TCollection_AsciiString TDF_Tool::Entry(const TDF_Label& theLabel)
{
  std::string aText;
  for (const Standard_Integer aTag : tagsOf(theLabel))
  {
    if (!aText.empty())
      aText += ':';
    aText += std::to_string(aTag);
  }
  return TCollection_AsciiString(aText.c_str());
}

void TDF_Tool::TagList(const TDF_Label& theLabel, TColStd_ListOfInteger& theTags)
{
  theTags.Clear();
  for (const Standard_Integer aTag : tagsOf(theLabel))
    theTags.Append(aTag);
}

Standard_Boolean TDF_Tool::TagList(const TCollection_AsciiString& theEntry, TColStd_ListOfInteger& theTags)
{
  theTags.Clear();
  std::vector<Standard_Integer> aTags;
  if (!parseEntry(theEntry.ToCString(), static_cast<std::size_t>(theEntry.Length()), aTags))
    return Standard_False;
  for (const Standard_Integer aTag : aTags)
    theTags.Append(aTag);
  return Standard_True;
}

void TDF_Tool::Label(const quorvane::handle<TDF_Data>& theData,
                     const TCollection_AsciiString& theEntry,
                     TDF_Label& theLabel,
                     const Standard_Boolean theCreate)
{
  std::vector<Standard_Integer> aTags;
  if (!parseEntry(theEntry.ToCString(), static_cast<std::size_t>(theEntry.Length()), aTags))
  {
    theLabel.Nullify();
    return;
  }
  labelFromTags(theData, aTags, theLabel, theCreate);
}

void TDF_Tool::Label(const quorvane::handle<TDF_Data>& theData,
                     const Standard_CString theEntry,
                     TDF_Label& theLabel,
                     const Standard_Boolean theCreate)
{
  std::vector<Standard_Integer> aTags;
  if (theEntry == nullptr || !parseEntry(theEntry, std::strlen(theEntry), aTags))
  {
    theLabel.Nullify();
    return;
  }
  labelFromTags(theData, aTags, theLabel, theCreate);
}

void TDF_Tool::Label(const quorvane::handle<TDF_Data>& theData,
                     const TColStd_ListOfInteger& theTags,
                     TDF_Label& theLabel,
                     const Standard_Boolean theCreate)
{
  std::vector<Standard_Integer> aTags;
  for (const Standard_Integer aTag : theTags)
    aTags.push_back(aTag);
  labelFromTags(theData, aTags, theLabel, theCreate);
}

Standard_Integer TDF_Tool::NbLabels(const TDF_Label& theLabel)
{
  if (theLabel.IsNull())
    return 0;
  Standard_Integer aNb = 1;
  for (TDF_ChildIterator anIter(theLabel, Standard_True); anIter.More(); anIter.Next())
    ++aNb;
  return aNb;
}

Standard_Integer TDF_Tool::NbAttributes(const TDF_Label& theLabel)
{
  return NbAttributes(theLabel, TDF_IDFilter());
}

Standard_Integer TDF_Tool::NbAttributes(const TDF_Label& theLabel, const TDF_IDFilter& theFilter)
{
  if (theLabel.IsNull())
    return 0;
  Standard_Integer aNb = 0;
  auto aCount = [&aNb, &theFilter](const TDF_Label& theOne) {
    for (TDF_AttributeIterator anIter(theOne); anIter.More(); anIter.Next())
    {
      if (theFilter.IsKept(anIter.Value()))
        ++aNb;
    }
  };
  aCount(theLabel);
  for (TDF_ChildIterator anIter(theLabel, Standard_True); anIter.More(); anIter.Next())
    aCount(anIter.Value());
  return aNb;
}

namespace
{
//! Calls theVisitor on each attribute of the sub-tree kept by the filter,
//! with the data set of its references.
template <class Visitor>
void visitReferences(const TDF_Label& theLabel, const TDF_IDFilter& theFilter, Visitor theVisitor)
{
  if (theLabel.IsNull())
    return;
  const quorvane::handle<TDF_DataSet> aReferences = new TDF_DataSet();
  std::vector<TDF_Label> aLabels(1, theLabel);
  for (TDF_ChildIterator anIter(theLabel, Standard_True); anIter.More(); anIter.Next())
    aLabels.push_back(anIter.Value());
  for (const TDF_Label& aLabel : aLabels)
  {
    for (TDF_AttributeIterator anIter(aLabel); anIter.More(); anIter.Next())
    {
      const quorvane::handle<TDF_Attribute> anAttribute = anIter.Value();
      if (!theFilter.IsKept(anAttribute))
        continue;
      aReferences->Clear();
      anAttribute->References(aReferences);
      theVisitor(anAttribute, aReferences);
    }
  }
}
}

namespace
{
  //! True when the data set refers to a label or attribute outside theLabel's sub-tree.
  bool refersOutside(const quorvane::handle<TDF_DataSet>& theReferences, const TDF_Label& theLabel)
  {
    for (TDF_LabelMap::Iterator anIter(theReferences->Labels()); anIter.More(); anIter.Next())
    {
      if (!anIter.Key().IsNull() && !anIter.Key().IsDescendant(theLabel))
        return true;
    }
    for (TDF_AttributeMap::Iterator anIter(theReferences->Attributes()); anIter.More(); anIter.Next())
    {
      if (!anIter.Key().IsNull() && !anIter.Key()->Label().IsDescendant(theLabel))
        return true;
    }
    return false;
  }
}

Standard_Boolean TDF_Tool::IsSelfContained(const TDF_Label& theLabel)
{
  return IsSelfContained(theLabel, TDF_IDFilter());
}

Standard_Boolean TDF_Tool::IsSelfContained(const TDF_Label& theLabel, const TDF_IDFilter& theFilter)
{
  bool isSelfContained = true;
  visitReferences(theLabel, theFilter,
                  [&](const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_DataSet>& theReferences) {
                    if (isSelfContained && refersOutside(theReferences, theLabel))
                      isSelfContained = false;
                  });
  return isSelfContained;
}

void TDF_Tool::OutReferers(const TDF_Label& theLabel, TDF_AttributeMap& theAttributes)
{
  visitReferences(theLabel, TDF_IDFilter(),
                  [&](const quorvane::handle<TDF_Attribute>& theAttribute, const quorvane::handle<TDF_DataSet>& theReferences) {
                    if (refersOutside(theReferences, theLabel))
                      theAttributes.Add(theAttribute);
                  });
}

void TDF_Tool::OutReferences(const TDF_Label& theLabel, TDF_AttributeMap& theAttributes)
{
  visitReferences(theLabel, TDF_IDFilter(),
                  [&](const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_DataSet>& theReferences) {
                    for (TDF_AttributeMap::Iterator anIter(theReferences->Attributes()); anIter.More(); anIter.Next())
                    {
                      if (!anIter.Key().IsNull() && !anIter.Key()->Label().IsDescendant(theLabel))
                        theAttributes.Add(anIter.Key());
                    }
                  });
}

void TDF_Tool::RelocateLabel(const TDF_Label& theSource,
                             const TDF_Label& theFromRoot,
                             const TDF_Label& theToRoot,
                             TDF_Label& theTarget,
                             const Standard_Boolean theCreate)
{
  theTarget.Nullify();
  if (theToRoot.IsNull() || !theSource.IsDescendant(theFromRoot))
    return;
  std::vector<Standard_Integer> aTags;
  for (TDF_Label aLabel = theSource; aLabel != theFromRoot; aLabel = aLabel.Father())
    aTags.push_back(aLabel.Tag());
  TDF_Label aTarget = theToRoot;
  for (auto aTag = aTags.rbegin(); aTag != aTags.rend() && !aTarget.IsNull(); ++aTag)
    aTarget = aTarget.FindChild(*aTag, theCreate);
  theTarget = aTarget;
}

void TDF_Tool::DeepDump(Standard_OStream& theStream, const TDF_Label& theLabel)
{
  if (theLabel.IsNull())
    return;
  theLabel.Dump(theStream);
  for (TDF_ChildIterator anIter(theLabel, Standard_True); anIter.More(); anIter.Next())
    anIter.Value().Dump(theStream);
}

void TDF_Tool::DeepDump(Standard_OStream& theStream, const quorvane::handle<TDF_Data>& theData)
{
  if (!theData.IsNull())
    theData->Dump(theStream);
}
