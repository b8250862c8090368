// Element lists of segments: the base element reader and the reader of the
// logical scene graph segment with its property table and length units.
#include "JtData_LSGReader.h"

#include "JtData_Reader.h"
#include "JtNode_Base.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <unordered_map>
#include <vector>
#include <cmath>

JtData_Model::ElemReader::ElemReader(const quorvane::handle<NCollection_BaseAllocator>& theAllocator)
: myAllocator(theAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : theAllocator)
{
}

bool JtData_Model::ElemReader::ReadElements(JtData_Reader& theReader)
{
  return readElement(theReader, false);
}

quorvane::handle<JtData_Object> JtData_Model::ElemReader::createObject(const Jt_GUID& theGuid)
{
  const JtData_ClassInfo<JtData_Object>* anInfo = JtData_ClassInfo<JtData_Object>::Find(theGuid);
  return anInfo != nullptr ? quorvane::handle<JtData_Object>(anInfo->CreateObject(myAllocator))
                           : quorvane::handle<JtData_Object>();
}

bool JtData_Model::ElemReader::readElement(JtData_Reader& theReader, bool theWithId)
{
  JtData_Model* aModel = theReader.Model().get();
  int aLength = 0;
  // The shortest element is the end marker: its GUID alone.
  if (!theReader.ReadValue(aLength) || aLength < 16 || theReader.GetPosition() + uint64_t(aLength) > myLimit)
  {
    aModel->SetStatusLocked(JtData_Fail(20));
    return false;
  }
  const uint64_t anEnd = theReader.GetPosition() + static_cast<uint64_t>(aLength);
  Jt_GUID aGuid;
  if (!theReader.ReadGUID(aGuid))
  {
    aModel->SetStatusLocked(JtData_Fail(21));
    return false;
  }
  const auto skipRest = [&]() {
    const uint64_t aPosition = theReader.GetPosition();
    return aPosition <= anEnd && theReader.SkipBytes(static_cast<size_t>(anEnd - aPosition));
  };
  const quorvane::handle<JtData_Object> anObject = createObject(aGuid);
  if (anObject.IsNull())
    return skipRest();
  unsigned char aBaseType = 0;
  if (!theReader.ReadValue(aBaseType))
    return false;
  int anId = -1;
  if (theWithId || theReader.MajorVersion() >= 9)
  {
    if (!theReader.ReadValue(anId))
      return false;
    if (!checkObjectID(anId))
      return skipRest();
  }
  // The body sees the element's end, so that its counts are checked
  // against the bytes the element holds.
  const uint64_t anOuterLimit = theReader.Limit();
  theReader.SetLimit(std::min(anOuterLimit, anEnd));
  const bool isRead = anObject->Read(theReader);
  theReader.SetLimit(anOuterLimit);
  if (!isRead)
    return false;
  processObject(anObject, anId);
  const uint64_t aPosition = theReader.GetPosition();
  if (aPosition > anEnd)
  {
    aModel->SetStatusLocked(JtData_Fail(22), static_cast<int>(aPosition - anEnd));
    return false;
  }
  return skipRest();
}

quorvane::handle<JtData_Object> JtData_LSGReader::createObject(const Jt_GUID& theGuid)
{
  if (theGuid == JtData_Object::ClassInfo()->TypeGUID())
  {
    myIsEnd = true;
    return quorvane::handle<JtData_Object>();
  }
  if (myKinds != nullptr)
  {
    char aText[43] = {};
    theGuid.ToString(aText);
    ++(*myKinds)[aText];
  }
  const quorvane::handle<JtData_Object> anObject = ElemReader::createObject(theGuid);
  if (anObject.IsNull())
  {
    // An element of a kind not read: a bare object stands for it, so that
    // its id is known (and the table's pairs naming it told apart from
    // pairs naming nothing); the element's data are skipped.
    myIsSkipped = true;
    return new JtData_Object();
  }
  myIsSkipped = false;
  if (myRoot.IsNull())
    myRoot = anObject;
  return anObject;
}

void JtData_LSGReader::processObject(const quorvane::handle<JtData_Object>& theObject, int theId)
{
  if (myIsSkipped)
    mySkippedIds.insert(theId);
  else if (myCurrent != nullptr)
    myCurrent->Bind(theId, theObject);
}

bool JtData_LSGReader::readList(JtData_Reader& theReader, JtData_Object::IdObjects& theMap)
{
  myCurrent = &theMap;
  myIsEnd = false;
  while (!myIsEnd)
  {
    if (!readElement(theReader, true))
    {
      myCurrent = nullptr;
      return false;
    }
  }
  myCurrent = nullptr;
  return true;
}

namespace
{
  //! Lets go of every reference of the bound graph that closes a cycle (a
  //! node among its own descendants): a graph walk would never end, and
  //! objects holding each other would never be freed. The walk starts at
  //! theRoot, so that the references dropped are those leading back up
  //! from where the file's graph is entered. The number dropped.
  int dropCycles(JtData_Object* theRoot, const JtData_Object::IdObjects& theGraph)
  {
    enum Mark
    {
      Walking = 1,
      Done = 2
    };
    std::unordered_map<const JtData_Object*, Mark> aMarks;
    struct Step
    {
      JtData_Object* Object;
      std::vector<JtData_Object*> Held;
      size_t Next;
    };
    int aDropped = 0;
    std::vector<Step> aPath;
    std::vector<JtData_Object*> aStarts(1, theRoot);
    for (JtData_Object::IdObjects::Iterator anObject(theGraph); anObject.More(); anObject.Next())
      aStarts.push_back(anObject.Value().get());
    for (JtData_Object* aStart : aStarts)
    {
      if (aStart == nullptr || aMarks.count(aStart) != 0)
        continue;
      aMarks[aStart] = Walking;
      aPath.push_back({ aStart, {}, 0 });
      aStart->References(aPath.back().Held);
      while (!aPath.empty())
      {
        Step& aStep = aPath.back();
        if (aStep.Next == aStep.Held.size())
        {
          aMarks[aStep.Object] = Done;
          aPath.pop_back();
          continue;
        }
        JtData_Object* aHeld = aStep.Held[aStep.Next++];
        const auto aMark = aMarks.find(aHeld);
        if (aMark == aMarks.end())
        {
          aMarks[aHeld] = Walking;
          aPath.push_back({ aHeld, {}, 0 });
          aHeld->References(aPath.back().Held);
        }
        else if (aMark->second == Walking)
        {
          aStep.Object->DropReference(aHeld);
          ++aDropped;
        }
      }
    }
    return aDropped;
  }
}

bool JtData_LSGReader::ReadElements(JtData_Reader& theReader)
{
  JtData_Model* aModel = theReader.Model().get();
  JtData_Object::IdObjects aGraph, anAtoms;
  JtData_Model::LSGFacts& aFacts = aModel->ChangeFacts();
  aFacts = JtData_Model::LSGFacts();
  myKinds = &aFacts.Elements;
  if (!readList(theReader, aGraph))
  {
    aModel->SetStatusLocked(JtData_Fail(14));
    return false;
  }
  for (JtData_Object::IdObjects::Iterator anIt(aGraph); anIt.More(); anIt.Next())
    anIt.Value()->BindObjects(aGraph);
  if (const int aDropped = dropCycles(myRoot.get(), aGraph))
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning! ") + aDropped
                                        + " reference(s) of the scene graph closing a cycle are ignored",
                                      Message_Warning);
  myKinds = &aFacts.Atoms;
  if (!readList(theReader, anAtoms))
  {
    aModel->SetStatusLocked(JtData_Fail(15));
    return false;
  }
  myKinds = nullptr;
  if (!readPropertyTable(theReader, aGraph, anAtoms))
    return false;
  applyUnits(theReader, aGraph);
  return true;
}

bool JtData_LSGReader::readPropertyTable(JtData_Reader& theReader, const JtData_Object::IdObjects& theGraph,
                                         const JtData_Object::IdObjects& theAtoms)
{
  JtData_Model* aModel = theReader.Model().get();
  short aVersion = 0;
  int aCount = 0;
  if (!theReader.ReadValue(aVersion) || !theReader.ReadValue(aCount))
  {
    aModel->SetStatusLocked(JtData_Fail(16));
    return false;
  }
  JtData_Model::LSGFacts& aFacts = aModel->ChangeFacts();
  aFacts.TableEntries = aCount;
  for (int anEntry = 0; anEntry < aCount; ++anEntry)
  {
    int aNodeId = 0;
    if (!theReader.ReadValue(aNodeId))
    {
      aModel->SetStatusLocked(JtData_Fail(17));
      return false;
    }
    const quorvane::handle<JtData_Object>* aNode = theGraph.Seek(aNodeId);
    JtData_Object::LateLoadList aLateLoads;
    for (;;)
    {
      int aKeyId = 0, aValueId = 0;
      if (!theReader.ReadValue(aKeyId))
      {
        aModel->SetStatusLocked(JtData_Fail(18));
        return false;
      }
      if (aKeyId == 0)
        break;
      if (!theReader.ReadValue(aValueId))
      {
        aModel->SetStatusLocked(JtData_Fail(19));
        return false;
      }
      ++aFacts.TablePairs;
      const quorvane::handle<JtData_Object>* aValue = theAtoms.Seek(aValueId);
      if (aValue == nullptr && mySkippedIds.count(aValueId) == 0)
        ++aFacts.UnresolvedPairs;
      if (aNode == nullptr || aValue == nullptr)
        continue;
      if (const quorvane::handle<JtProperty_LateLoaded> aLate = quorvane::handle<JtProperty_LateLoaded>::DownCast(*aValue))
      {
        aLateLoads.Append(aLate);
        continue;
      }
      const quorvane::handle<JtProperty_String> aText = quorvane::handle<JtProperty_String>::DownCast(*aValue);
      const quorvane::handle<JtData_Object>* aKeyAtom = theAtoms.Seek(aKeyId);
      const quorvane::handle<JtProperty_String> aKey =
        aKeyAtom != nullptr ? quorvane::handle<JtProperty_String>::DownCast(*aKeyAtom)
                            : quorvane::handle<JtProperty_String>();
      if (aText.IsNull() || aKey.IsNull())
        continue;
      if (aKey->Value().IsEqual("JT_PROP_NAME"))
        (*aNode)->BindName(aText->Value());
      else if (aKey->Value().IsEqual("JT_PROP_MEASUREMENT_UNITS"))
      {
        TCollection_AsciiString aName = aText->Value();
        aName.LowerCase();
        const int aUnit = JtData_Model::UnitByName(aName);
        std::vector<TCollection_AsciiString>& aSet = aUnit < 0 ? myUnknownUnits : myUsedUnits;
        const bool isNew = std::find_if(aSet.begin(), aSet.end(), [&](const TCollection_AsciiString& theName) {
                             return theName.IsEqual(aName);
                           }) == aSet.end();
        if (aUnit >= 0 && (myFileUnit == -1 || myFileUnit == aUnit))
        {
          myFileUnit = aUnit;
          if (myUsedUnits.empty())
            myUsedUnits.push_back(aName);
        }
        else if (isNew)
          aSet.push_back(aName);
      }
      else if (JtNode_Base* aBase = dynamic_cast<JtNode_Base*>(aNode->get()))
        aBase->AddNamedProperty(JtProperty_NamedProperty{aKey, aText});
    }
    if (aNode != nullptr && !aLateLoads.IsEmpty())
      (*aNode)->BindLateLoads(aLateLoads);
  }
  return true;
}

namespace
{
  TCollection_AsciiString quotedNames(const std::vector<TCollection_AsciiString>& theNames)
  {
    TCollection_AsciiString aText;
    for (size_t i = 0; i < theNames.size(); ++i)
      aText += TCollection_AsciiString(i == 0 ? "'" : ", '") + theNames[i] + "'";
    return aText;
  }
}

void JtData_LSGReader::applyUnits(JtData_Reader& theReader, const JtData_Object::IdObjects& theGraph)
{
  JtData_Model* aModel = theReader.Model().get();
  const TCollection_AsciiString aWithin = TCollection_AsciiString("\nwithin ") + aModel->FileName() + ".";
  if (!myUnknownUnits.empty())
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Warning! Unrecognized length unit(s) ") + quotedNames(myUnknownUnits) + aWithin,
      Message_Warning);
  if (myUsedUnits.size() > 1)
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Warning! Mixed length units ") + quotedNames(myUsedUnits) + aWithin, Message_Warning);
  if (myFileUnit == -1 || aModel->SystemLengthUnit() <= 0.0)
    return;
  const double aScale = JtData_Model::MetresPerUnit(myFileUnit) / aModel->SystemLengthUnit();
  aModel->SetLengthScale(aScale);
  if (std::abs(aScale - 1.0) > 2.2250738585072014e-308)
  {
    for (JtData_Object::IdObjects::Iterator anIt(theGraph); anIt.More(); anIt.Next())
      anIt.Value()->TransformLengthUnits(theReader);
  }
}
