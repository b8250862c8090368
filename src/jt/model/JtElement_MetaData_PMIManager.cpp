// The PMI manager element: every record of JT 8, 9 and 10 bodies read in
// order, the dropped values included, so that the element ends where its
// length says. Counts are checked against the element's bytes before
// anything is sized from them; a negative count fails the element.
#include "JtElement_MetaData_PMIManager.h"

#include "JtData_Reader.h"
#include "JtDecode_Int32CDP.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace
{
  //! Records grow at most this many at a time, so that a reader bound to
  //! no element still allocates only for records it has read.
  const int THE_RECORD_STEP = 4096;

  //! Smallest file sizes of the records, for the count checks.
  const size_t THE_BASE_SIZE = 9;
  const size_t THE_TEXT_SIZE = 44;
  const size_t THE_2D_SIZE = THE_BASE_SIZE + 4 + 8;
  const size_t THE_3D_SIZE = THE_BASE_SIZE + 14;
  const size_t THE_GENERIC_SIZE = THE_BASE_SIZE + 4 + 8 + 4 + 12;
  const size_t THE_MODEL_VIEW_SIZE = 76;
}

//! The reading context of one element body: the byte reader and the PMI
//! version that gates the record fields.
class JtElement_MetaData_PMIManager::PMIReader
{
public:
  explicit PMIReader(JtData_Reader& theReader) : myReader(theReader) {}

  bool ReadObject(JtElement_MetaData_PMIManager& theElement);

private:
  int major() const { return myReader.MajorVersion(); }

  bool readInt(int& theValue) { return myReader.ReadValue(theValue); }

  //! Dropped bytes of a fixed record part (at most 76).
  bool skip(size_t theCount)
  {
    unsigned char aBytes[76];
    return theCount <= sizeof(aBytes) && myReader.ReadBytes(aBytes, theCount);
  }

  template <class T>
  bool ReadSizeAndSimpleArray(JtData_Array<T, int>& theArray)
  {
    int aCount = 0;
    if (!readInt(aCount) || !myReader.CanHold(aCount, sizeof(T)))
      return false;
    return myReader.ReadArray(theArray, aCount);
  }

  template <class T>
  bool skipSimpleArray()
  {
    JtData_Array<T, int> anArray;
    return ReadSizeAndSimpleArray(anArray);
  }

  //! A count, then that many records of at least theMinSize bytes each,
  //! read by theReadOne.
  template <class T, class ReadOne>
  bool ReadSizeAndComplexArray(JtData_Array<T, int>& theArray, size_t theMinSize, ReadOne theReadOne)
  {
    int aCount = 0;
    if (!readInt(aCount) || !myReader.CanHold(aCount, theMinSize))
      return false;
    theArray.Clear();
    for (int i = 0; i < aCount; ++i)
    {
      if (i == theArray.Count())
        theArray.Resize(std::min(aCount, i + THE_RECORD_STEP));
      if (!theReadOne(theArray[i]))
        return false;
    }
    return true;
  }

  template <class T>
  bool ReadSizeAndComplexArray(JtData_Array<T, int>& theArray, size_t theMinSize)
  {
    return ReadSizeAndComplexArray(theArray, theMinSize, [this](T& theRecord) { return ReadObject(theRecord); });
  }

  bool Read8(TCollection_AsciiString& theString);
  bool Read16(JtData_Array<uint16_t, int>& theUnits);

  bool ReadObject(PMIEntities& theEntities);
  bool ReadObject(PMIBaseData& theData);
  bool ReadObject(TextData2D& theText);
  bool readTextPolylines();
  bool readNonTextPolylines();
  bool ReadObject(PMI2DData& theData);
  bool ReadObject(Note& theNote);
  bool ReadObject(PMI3DData& theData);
  bool ReadObject(SpotWeld& theWeld) { return readPoint3D(theWeld); }
  bool ReadObject(MeasurePoint& thePoint) { return readPoint3D(thePoint); }
  bool readPoint3D(PMI3DData& theData);
  bool ReadObject(DesignGroup& theGroup);
  bool readDesignGroupAttribute();
  bool ReadObject(CoordSystem& theSystem);
  bool ReadObject(GenericEntity& theEntity);
  bool ReadObject(Property& theProperty);
  bool readPropertyAtom(TCollection_AsciiString& theText);
  bool ReadObject(UserAttribute& theAttribute);
  bool ReadObject(ModelView& theView);
  bool readAssociation();
  bool ReadObject(PolygonData& thePolygons);
  bool ReadObject(Font& theFont);
  bool readTagBlock(const JtElement_MetaData_PMIManager& theElement);
  bool readPackets(int theCount);

  JtData_Reader& myReader;
  int myVersion = 0;
};

bool JtElement_MetaData_PMIManager::PMIReader::Read8(TCollection_AsciiString& theString)
{
  int aLength = 0;
  if (!readInt(aLength) || !myReader.CanHold(aLength, 1))
    return false;
  std::string aBytes(static_cast<size_t>(aLength), '\0');
  if (aLength > 0 && !myReader.ReadBytes(&aBytes[0], aBytes.size()))
    return false;
  // Stored up to the first zero byte; all bytes are consumed.
  theString = TCollection_AsciiString(aBytes.c_str());
  return true;
}

bool JtElement_MetaData_PMIManager::PMIReader::Read16(JtData_Array<uint16_t, int>& theUnits)
{
  if (!ReadSizeAndSimpleArray(theUnits))
    return false;
  const auto aZero = std::find(theUnits.begin(), theUnits.end(), uint16_t(0));
  theUnits.Resize(static_cast<int>(aZero - theUnits.begin()));
  return true;
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(PMIBaseData& theData)
{
  unsigned char aFrame = 0;
  if (!readInt(theData.UserLabel) || !myReader.ReadValue(aFrame) || (aFrame != 0 && !skip(36))
      || !myReader.ReadValue(theData.TextHeight))
    return false;
  theData.IsValid = 1;
  return myVersion < 5 || myReader.ReadValue(theData.IsValid);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(TextData2D& theText)
{
  int aDropped[2] = {0, 0};
  if (!readInt(theText.StringId) || !readInt(theText.Font) || !readInt(aDropped[0]) || !readInt(aDropped[1]))
    return false;
  for (uint32_t& aWord : theText.Words)
    if (!myReader.ReadValue(aWord))
      return false;
  return readTextPolylines();
}

bool JtElement_MetaData_PMIManager::PMIReader::readTextPolylines()
{
  JtData_Array<short, int> aSegments;
  return ReadSizeAndSimpleArray(aSegments) && (aSegments.IsEmpty() || skipSimpleArray<float>());
}

bool JtElement_MetaData_PMIManager::PMIReader::readNonTextPolylines()
{
  return skipSimpleArray<short>() && (myVersion < 5 || skipSimpleArray<short>()) && skipSimpleArray<float>();
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(PMI2DData& theData)
{
  return ReadObject(theData.Base) && ReadSizeAndComplexArray(theData.Texts, THE_TEXT_SIZE) && readNonTextPolylines();
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(Note& theNote)
{
  int aDropped = 0;
  return ReadObject(static_cast<PMI2DData&>(theNote)) && (myVersion < 6 || readInt(aDropped));
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(PMI3DData& theData)
{
  short aDropped = 0;
  return ReadObject(theData.Base) && readInt(theData.Value) && myReader.ReadValue(aDropped)
         && skipSimpleArray<short>() && skipSimpleArray<float>();
}

bool JtElement_MetaData_PMIManager::PMIReader::readPoint3D(PMI3DData& theData)
{
  return ReadObject(theData) && (myVersion < 4 || skip(48));
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(DesignGroup& theGroup)
{
  if (!readInt(theGroup.Value))
    return false;
  if (myVersion < 3)
    return true;
  JtData_Array<char, int> anAttributes;
  return ReadSizeAndComplexArray(anAttributes, 16, [this](char&) { return readDesignGroupAttribute(); });
}

bool JtElement_MetaData_PMIManager::PMIReader::readDesignGroupAttribute()
{
  int aType = 0, aValue = 0;
  if (!readInt(aType))
    return false;
  if (aType == 1 || aType == 3)
  {
    if (!readInt(aValue))
      return false;
  }
  else if (aType != 2 || !skip(8))
    return false;
  return readInt(aValue) && readInt(aValue);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(CoordSystem& theSystem)
{
  return readInt(theSystem.Value) && skip(36);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(GenericEntity& theEntity)
{
  short aDropped = 0;
  return ReadObject(theEntity.Base) && ReadSizeAndComplexArray(theEntity.Texts, THE_TEXT_SIZE)
         && readNonTextPolylines() && ReadSizeAndComplexArray(theEntity.Properties, 8)
         && readInt(theEntity.Values[0]) && readInt(theEntity.Values[1])
         && myReader.ReadValue(theEntity.ShortValues[0]) && myReader.ReadValue(theEntity.ShortValues[1])
         && (myVersion < 7 || myReader.ReadValue(aDropped));
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(Property& theProperty)
{
  return readPropertyAtom(theProperty.Key) && readPropertyAtom(theProperty.Value);
}

bool JtElement_MetaData_PMIManager::PMIReader::readPropertyAtom(TCollection_AsciiString& theText)
{
  JtData_Array<uint16_t, int> aUnits;
  int aDropped = 0;
  if (!Read16(aUnits))
    return false;
  theText = JtData_Reader::Utf16ToUtf8(aUnits.Data(), aUnits.Count());
  return myVersion < 7 || readInt(aDropped);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(UserAttribute& theAttribute)
{
  return readInt(theAttribute.Values[0]) && readInt(theAttribute.Values[1]);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(ModelView& theView)
{
  return skip(THE_MODEL_VIEW_SIZE - 4) && readInt(theView.Value);
}

bool JtElement_MetaData_PMIManager::PMIReader::readAssociation()
{
  int aValue = 0;
  for (int i = 0; i < (myVersion >= 6 ? 5 : 3); ++i)
    if (!readInt(aValue))
      return false;
  return true;
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(PolygonData& thePolygons)
{
  short aVersion = 0;
  int aDropped = 0;
  JtData_Array<int, int> aTypes;
  if (!myReader.ReadFvdVersion(aVersion) || !readInt(aDropped) || !ReadSizeAndSimpleArray(aTypes))
    return false;
  thePolygons.Items.Clear();
  thePolygons.Items.Resize(aTypes.Count());
  for (int i = 0; i < aTypes.Count(); ++i)
  {
    PolygonData::Item& anItem = thePolygons.Items[i];
    anItem.Type = aTypes[i];
    if (anItem.Type <= 0)
      continue;
    int aFlags[3] = {0, 0, 0};
    if (!readInt(aFlags[0]) || !readInt(aFlags[1]) || !readInt(aFlags[2]) || !readInt(anItem.Value))
      return false;
    for (JtData_Array<int, int>& anIndices : anItem.Indices)
      if (!ReadSizeAndSimpleArray(anIndices))
        return false;
    if (!ReadSizeAndSimpleArray(anItem.Floats[0]) || (aFlags[0] != 0 && !ReadSizeAndSimpleArray(anItem.Floats[1]))
        || (aFlags[1] != 0 && !ReadSizeAndSimpleArray(anItem.Floats[2])))
      return false;
    short aShort = 0;
    if (aFlags[2] != 0 && !(major() >= 10 ? ReadSizeAndSimpleArray(anItem.Floats[3]) : myReader.ReadValue(aShort)))
      return false;
  }
  return true;
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(Font& theFont)
{
  if (major() >= 10)
  {
    JtData_Array<uint16_t, int> aName, aCodes;
    if (!Read16(aName) || !ReadSizeAndSimpleArray(aCodes))
      return false;
    theFont.Name = aName.IsEmpty() ? TCollection_ExtendedString()
                                   : TCollection_ExtendedString(reinterpret_cast<Standard_ExtString>(aName.Data()),
                                                                aName.Count());
    theFont.Codes.Resize(aCodes.Count());
    std::copy(aCodes.begin(), aCodes.end(), theFont.Codes.begin());
  }
  else
  {
    TCollection_AsciiString aName;
    if (!Read8(aName) || !ReadSizeAndSimpleArray(theFont.Codes))
      return false;
    theFont.Name = TCollection_ExtendedString(aName.ToCString(), Standard_True);
  }
  return ReadObject(theFont.Outlines);
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(PMIEntities& theEntities)
{
  return ReadSizeAndComplexArray(theEntities.Dimensions, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.Notes, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.DatumFeatureSymbols, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.DatumTargets, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.FeatureControlFrames, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.LineWelds, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.SpotWelds, THE_3D_SIZE)
         && ReadSizeAndComplexArray(theEntities.SurfaceFinishes, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.MeasurePoints, THE_3D_SIZE)
         && ReadSizeAndComplexArray(theEntities.Locators, THE_2D_SIZE)
         && ReadSizeAndComplexArray(theEntities.ReferenceGeometry, THE_3D_SIZE)
         && ReadSizeAndComplexArray(theEntities.DesignGroups, 4)
         && ReadSizeAndComplexArray(theEntities.CoordSystems, 40);
}

bool JtElement_MetaData_PMIManager::PMIReader::readPackets(int theCount)
{
  for (int i = 0; i < theCount; ++i)
  {
    JtDecode_Data32 aPacket;
    aPacket.MajorVersion = major();
    if (!(major() == 8 ? JtDecode_Int32CDP::Load1(myReader, aPacket) : JtDecode_Int32CDP::Load2(myReader, aPacket)))
      return false;
  }
  return true;
}

bool JtElement_MetaData_PMIManager::PMIReader::readTagBlock(const JtElement_MetaData_PMIManager& theElement)
{
  JtData_Array<int, int> anIndices;
  short aVersion = 0;
  if (!ReadSizeAndSimpleArray(anIndices) || (major() >= 9 && !myReader.ReadFvdVersion(aVersion)))
    return false;
  const uint64_t aStart = myReader.GetPosition();
  int aLength = 0, aDropped = 0, aTags = 0;
  if (!readInt(aLength) || !readInt(aDropped) || !readInt(aTags))
    return false;
  if (aTags <= 0)
    return true;
  // Only the check of the index list remains of the sorting: no slot table.
  EntitiesSorter aSorter;
  aSorter.Indices = &anIndices;
  aSorter.SlotCount = aTags;
  if (!theElement.SortEntities(aSorter))
    return false;

  JtDecode_Data32 aPacket;
  aPacket.MajorVersion = major();
  if (!(major() == 8 ? JtDecode_Int32CDP::Load1(myReader, aPacket) : JtDecode_Int32CDP::Load2(myReader, aPacket)))
    return false;
  aPacket.MajorVersion = major();
  JtData_Array<int, int> aTypes;
  JtDecode_Int32CDP::GetDecodingFunctor(aTypes, aPacket, major() <= 9 ? JtDecode_Unpack_Lag1 : JtDecode_NullPredictor)
    ->operator()();
  if (aTypes.IsEmpty())
    return true;
  if (std::find(aTypes.begin(), aTypes.end(), 1) != aTypes.end() && !readPackets(major() == 9 ? 2 : 1))
    return false;
  if (std::find(aTypes.begin(), aTypes.end(), 2) == aTypes.end())
    return true;
  if (major() < 10)
    return readPackets(major() == 9 ? 3 : 2);
  // The rest of the block, whatever it holds: forward only, inside the
  // element.
  const uint64_t anEnd = aStart + uint64_t(int64_t(aLength) < 0 ? 0 : aLength);
  const uint64_t aPosition = myReader.GetPosition();
  if (aLength < 0 || anEnd < aPosition || anEnd - aPosition > myReader.BytesLeft())
    return false;
  return myReader.SkipBytes(static_cast<size_t>(anEnd - aPosition));
}

bool JtElement_MetaData_PMIManager::PMIReader::ReadObject(JtElement_MetaData_PMIManager& theElement)
{
  short anObjectVersion = 0, aShort = 0;
  if (major() >= 9 && !myReader.ReadFvdVersion(anObjectVersion))
    return false;
  if (major() >= 10)
    myVersion = 9;
  else if (myReader.ReadValue(aShort))
    myVersion = aShort;
  else
    return false;
  theElement.myPMIVersion = myVersion;
  JtData_Array<char, int> anAssociations;
  JtData_Array<ModelView, int>& aViews = theElement.myModelViews;
  if (!myReader.ReadValue(aShort) || !ReadObject(theElement.myEntities)
      || !ReadSizeAndComplexArray(anAssociations, 12, [this](char&) { return readAssociation(); })
      || !ReadSizeAndComplexArray(theElement.myUserAttributes, 8)
      || !ReadSizeAndComplexArray(theElement.myStrings, 4,
                                  [this](TCollection_AsciiString& theText) { return Read8(theText); }))
    return false;
  if (myVersion >= 6
      && (!ReadSizeAndComplexArray(aViews, THE_MODEL_VIEW_SIZE)
          || !ReadSizeAndComplexArray(theElement.myGenericEntities, THE_GENERIC_SIZE)))
    return false;
  if (major() >= 10 && !ReadObject(theElement.myPolygons))
    return false;
  int aTagFlag = 0;
  if (myVersion >= 8 && (!readInt(aTagFlag) || (aTagFlag == 1 && !readTagBlock(theElement))))
    return false;
  if (major() == 9 && anObjectVersion >= 2)
  {
    TCollection_AsciiString aDropped;
    for (int i = 0; i < 2 * aViews.Count(); ++i)
      if (!readPropertyAtom(aDropped))
        return false;
    if (!ReadObject(theElement.myPolygons))
      return false;
  }
  if (major() >= 10 || (major() == 9 && anObjectVersion >= 2))
    return ReadSizeAndComplexArray(theElement.myFonts, 17);
  return true;
}

bool JtElement_MetaData_PMIManager::Read(JtData_Reader& theReader)
{
  PMIReader aReader(theReader);
  return JtData_Object::Read(theReader) && aReader.ReadObject(*this);
}

bool JtElement_MetaData_PMIManager::Write(JtData_Writer&, ObjectIds&, bool)
{
  return true;
}

void JtElement_MetaData_PMIManager::Dump(std::ostream& theStream) const
{
  theStream << "JtElement_MetaData_PMIManager ";
  JtData_Object::Dump(theStream);
}

namespace
{
  //! Places every record of theList; false at the first failed place.
  template <class T>
  bool placeAll(const JtData_Array<T, int>& theList, JtElement_MetaData_PMIManager::EntitiesSorter& theSorter)
  {
    for (const T& aRecord : theList)
    {
      const int k = theSorter.Position;
      if (theSorter.Indices == nullptr || k >= theSorter.Indices->Count())
        return false;
      const int aSlot = (*theSorter.Indices)[k];
      const int aSlots = theSorter.Slots != nullptr ? theSorter.Slots->Count() : theSorter.SlotCount;
      if (aSlot < 0 || aSlot >= aSlots)
        return false;
      if (theSorter.Slots != nullptr)
        (*theSorter.Slots)[aSlot] = &aRecord;
      theSorter.Position = k + 1;
    }
    return true;
  }
}

bool JtElement_MetaData_PMIManager::SortEntities(EntitiesSorter& theSorter) const
{
  const PMIEntities& e = myEntities;
  return placeAll(e.LineWelds, theSorter) && placeAll(e.SpotWelds, theSorter)
         && placeAll(e.SurfaceFinishes, theSorter) && placeAll(e.MeasurePoints, theSorter)
         && placeAll(e.ReferenceGeometry, theSorter) && placeAll(e.DatumTargets, theSorter)
         && placeAll(e.FeatureControlFrames, theSorter) && placeAll(e.Locators, theSorter)
         && placeAll(e.Dimensions, theSorter) && placeAll(e.DatumFeatureSymbols, theSorter)
         && placeAll(e.Notes, theSorter) && placeAll(myModelViews, theSorter) && placeAll(e.DesignGroups, theSorter)
         && placeAll(e.CoordSystems, theSorter) && placeAll(myGenericEntities, theSorter);
}
