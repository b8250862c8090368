#include "OpenNurbsModel.h"

#include <NCollection_UtfString.hxx>

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace
{
  enum : uint32_t
  {
    TCODE_SHORT = 0x80000000u,
    TCODE_CRC = 0x00008000u,
    TCODE_ENDOFFILE = 0x00007FFFu,
    TCODE_ENDOFTABLE = 0xFFFFFFFFu,
    TCODE_ANONYMOUS_CHUNK = 0x40008000u,
    TCODE_MATERIAL_TABLE = 0x10000010u,
    TCODE_LAYER_TABLE = 0x10000011u,
    TCODE_OBJECT_TABLE = 0x10000013u,
    TCODE_PROPERTIES_TABLE = 0x10000014u,
    TCODE_SETTINGS_TABLE = 0x10000015u,
    TCODE_PROPERTIES_NOTES = 0x20008022u,
    TCODE_PROPERTIES_APPLICATION = 0x20008024u,
    TCODE_SETTINGS_UNITSANDTOLS = 0x20008031u,
    TCODE_MATERIAL_RECORD = 0x20008040u,
    TCODE_LAYER_RECORD = 0x20008050u,
    TCODE_OBJECT_RECORD = 0x20008070u,
    TCODE_OBJECT_RECORD_ATTRIBUTES = 0x02008072u,
    TCODE_OBJECT_RECORD_END = 0x8200007Fu,
    TCODE_OPENNURBS_CLASS = 0x00027FFAu,
    TCODE_OPENNURBS_CLASS_UUID = 0x0002FFFBu,
    TCODE_OPENNURBS_CLASS_DATA = 0x0002FFFCu,
    TCODE_OPENNURBS_CLASS_END = 0x80027FFFu
  };

  //! zlib reaches about 1032:1 at best, so a larger declared size is a lie.
  const uint64_t THE_MAX_INFLATE_RATIO = 1032;

  //! No buffer of one object may claim more than this, whatever its ratio.
  const uint64_t THE_MAX_BUFFER = uint64_t(1) << 31;

  // Class ids of the objects the reader looks into, as the file stores them.
  const unsigned char THE_MESH_CLASS[16] = { 0xe4, 0xd4, 0xd7, 0x4e, 0x47, 0xe9, 0xd3, 0x11,
                                             0xbf, 0xe5, 0x00, 0x10, 0x83, 0x01, 0x22, 0xf0 };
  const unsigned char THE_BREP_CLASS[16] = { 0xc5, 0xdb, 0xb5, 0x60, 0x60, 0xe6, 0xd3, 0x11,
                                             0xbf, 0xe4, 0x00, 0x10, 0x83, 0x01, 0x22, 0xf0 };
  const unsigned char THE_EXTRUSION_CLASS[16] = { 0x75, 0x31, 0xf5, 0x36, 0xb8, 0x72, 0x47, 0x4d,
                                                  0xbf, 0x1f, 0xb4, 0xe6, 0xfc, 0x24, 0xf4, 0xb9 };

  //! Metres per unit of the standard unit systems, by their number.
  double metersPerStandardUnit(const int theUnit)
  {
    switch (theUnit)
    {
      case 1: return 1.0e-6;
      case 2: return 1.0e-3;
      case 3: return 1.0e-2;
      case 4: return 1.0;
      case 5: return 1.0e+3;
      case 6: return 2.54e-8;
      case 7: return 2.54e-5;
      case 8: return 0.0254;
      case 9: return 0.3048;
      case 10: return 1609.344;
      case 12: return 1.0e-10;
      case 13: return 1.0e-9;
      case 14: return 1.0e-1;
      case 15: return 1.0e+1;
      case 16: return 1.0e+2;
      case 17: return 1.0e+6;
      case 18: return 1.0e+9;
      case 19: return 0.9144;
      case 20: return 0.0254 / 72.0;
      case 21: return 0.0254 / 6.0;
      case 22: return 1852.0;
      case 23: return 1.495978707e+11;
      case 24: return 9.4607304725808e+15;
      case 25: return 3.08567758149137e+16;
      default: return 0.0;
    }
  }
}

bool ON_UUID::IsNil() const
{
  for (unsigned char aByte : Bytes)
    if (aByte != 0)
      return false;
  return true;
}

bool ON_UUID::operator==(const ON_UUID& theOther) const
{
  return std::memcmp(Bytes, theOther.Bytes, sizeof(Bytes)) == 0;
}

double ON_UnitSystem::MetersPerUnit() const
{
  if (UnitSystem == CustomUnits)
    return std::isfinite(MetersPerCustomUnit) && MetersPerCustomUnit > 0.0 ? MetersPerCustomUnit : 0.0;
  return metersPerStandardUnit(UnitSystem);
}

std::string ON_Utf16ToUtf8(const std::u16string& theText)
{
  if (theText.empty())
    return std::string();
  const NCollection_Utf8String aUtf8(theText.data(), int(theText.size()));
  return std::string(aUtf8.ToCString());
}

//! Reads one file image. A Span is a window on the bytes of one chunk body:
//! every read is checked against its end, and a failed read leaves the span
//! failed, so that a broken record is found without reading past it.
class ON_ArchiveReader
{
public:
  struct Span
  {
    const unsigned char* Data = nullptr;
    size_t Pos = 0;
    size_t End = 0;
    bool IsOk = true;

    size_t Left() const { return IsOk && End > Pos ? End - Pos : 0; }
    bool Take(const size_t theSize, const unsigned char*& theBytes)
    {
      if (!IsOk || theSize > End - Pos)
      {
        IsOk = false;
        return false;
      }
      theBytes = Data + Pos;
      Pos += theSize;
      return true;
    }
    template <class T>
    T Read()
    {
      const unsigned char* aBytes = nullptr;
      T aValue {};
      if (Take(sizeof(T), aBytes))
        std::memcpy(&aValue, aBytes, sizeof(T));
      return aValue;
    }
    void Skip(const size_t theSize)
    {
      const unsigned char* aBytes = nullptr;
      Take(theSize, aBytes);
    }
    ON_UUID ReadUuid()
    {
      ON_UUID anId;
      const unsigned char* aBytes = nullptr;
      if (Take(16, aBytes))
        std::memcpy(anId.Bytes, aBytes, 16);
      return anId;
    }
    ON_Color ReadColor()
    {
      ON_Color aColor;
      const unsigned char* aBytes = nullptr;
      if (Take(4, aBytes))
      {
        aColor.R = aBytes[0];
        aColor.G = aBytes[1];
        aColor.B = aBytes[2];
        aColor.A = aBytes[3];
      }
      return aColor;
    }
    //! A count of UTF-16 units (the terminating zero included), then the units.
    std::string ReadString()
    {
      const uint32_t aCount = Read<uint32_t>();
      if (!IsOk || aCount == 0)
        return std::string();
      if (aCount > Left() / 2)
      {
        IsOk = false;
        return std::string();
      }
      std::u16string aText(aCount, u'\0');
      const unsigned char* aBytes = nullptr;
      Take(size_t(aCount) * 2, aBytes);
      for (uint32_t anIter = 0; anIter < aCount; ++anIter)
        aText[anIter] = char16_t(aBytes[2 * anIter] | (aBytes[2 * anIter + 1] << 8));
      while (!aText.empty() && aText.back() == u'\0')
        aText.pop_back();
      return ON_Utf16ToUtf8(aText);
    }
  };

  struct Chunk
  {
    uint32_t TypeCode = 0;
    int64_t Value = 0; //!< the length, or the value of a short chunk
    Span Body;         //!< empty for a short chunk; the trailing CRC excluded
    size_t CrcPos = 0; //!< where the CRC of a chunk with the CRC bit lies
  };

  ON_ArchiveReader(ONX_Model& theModel, ON_TextLog* theLog) : myModel(theModel), myLog(theLog) {}

  bool Read(const unsigned char* theData, const size_t theSize)
  {
    myData = theData;
    if (theSize < 32 || std::memcmp(theData, "3D Geometry File Format ", 24) != 0)
    {
      log("3DM reader, the file does not begin with a 3DM header");
      return false;
    }
    int aVersion = 0;
    bool hasDigit = false;
    for (int anIter = 24; anIter < 32; ++anIter)
    {
      const char aChar = char(theData[anIter]);
      if (aChar == ' ' && !hasDigit)
        continue;
      if (aChar < '0' || aChar > '9' || aVersion > 99999)
      {
        log("3DM reader, the header holds no version number");
        return false;
      }
      hasDigit = true;
      aVersion = aVersion * 10 + (aChar - '0');
    }
    if (!((aVersion >= 2 && aVersion <= 5) || aVersion == 50 || aVersion == 60 || aVersion == 70 || aVersion == 80))
    {
      log((std::string("3DM reader, file version ") + std::to_string(aVersion) + " is not supported").c_str());
      return false;
    }
    myModel.myVersion = aVersion;
    myLengthSize = aVersion >= 50 ? 8 : 4;

    Span aFile { theData, 32, theSize, true };
    while (aFile.Left() > 0)
    {
      Chunk aChunk;
      if (!readChunk(aFile, aChunk))
      {
        lose("the file ends inside a chunk; the rest of the file is left out");
        reportUndecoded();
        return true;
      }
      switch (aChunk.TypeCode)
      {
        case TCODE_ENDOFFILE: reportUndecoded(); return true;
        case TCODE_PROPERTIES_TABLE:
        case TCODE_SETTINGS_TABLE:
        case TCODE_MATERIAL_TABLE:
        case TCODE_LAYER_TABLE:
        case TCODE_OBJECT_TABLE: readTable(aChunk); break;
        default: break;
      }
    }
    lose("the file has no end-of-file chunk; it may be cut short");
    reportUndecoded();
    return true;
  }

private:
  void log(const char* theText)
  {
    if (myLog != nullptr)
      myLog->AppendText(theText);
  }

  void reportUndecoded()
  {
    if (myNbUndecoded > 0)
      log(("3DM reader, " + std::to_string(myNbUndecoded)
           + " materials are of a layout this reader does not decode; their objects get no render material")
            .c_str());
  }

  void lose(const std::string& theWhat)
  {
    ++myModel.myNbLost;
    log(("3DM reader, " + theWhat).c_str());
  }

  //! The next chunk of theParent: its header, and for a long chunk its body
  //! (which must fit in theParent); theParent moves past it.
  bool readChunk(Span& theParent, Chunk& theChunk)
  {
    theChunk.TypeCode = theParent.Read<uint32_t>();
    theChunk.Value = myLengthSize == 8 ? theParent.Read<int64_t>() : int64_t(theParent.Read<int32_t>());
    if (!theParent.IsOk)
      return false;
    if ((theChunk.TypeCode & TCODE_SHORT) != 0)
    {
      theChunk.Body = Span { myData, theParent.Pos, theParent.Pos, true };
      return true;
    }
    if (theChunk.Value < 0 || uint64_t(theChunk.Value) > theParent.Left())
    {
      theParent.IsOk = false;
      return false;
    }
    const size_t aStart = theParent.Pos;
    theParent.Pos += size_t(theChunk.Value);
    size_t anEnd = theParent.Pos;
    if ((theChunk.TypeCode & TCODE_CRC) != 0)
    {
      if (theChunk.Value < 4)
      {
        theParent.IsOk = false;
        return false;
      }
      anEnd -= 4;
      theChunk.CrcPos = anEnd;
    }
    theChunk.Body = Span { myData, aStart, anEnd, true };
    return true;
  }

  uint32_t storedCrc(const Chunk& theChunk) const
  {
    uint32_t aCrc = 0;
    std::memcpy(&aCrc, myData + theChunk.CrcPos, 4);
    return aCrc;
  }

  //! A chunk whose body holds no chunk: its CRC covers the whole body.
  bool isLeafCrcOk(const Chunk& theChunk) const
  {
    if ((theChunk.TypeCode & TCODE_CRC) == 0)
      return true;
    const uLong aCrc = crc32(0L, myData + theChunk.Body.Pos, uInt(theChunk.Body.End - theChunk.Body.Pos));
    return uint32_t(aCrc) == storedCrc(theChunk);
  }

  void readTable(const Chunk& theTable)
  {
    Span aBody = theTable.Body;
    while (aBody.Left() > 0)
    {
      Chunk aRecord;
      if (!readChunk(aBody, aRecord))
      {
        lose("a table ends inside a record; the rest of the table is left out");
        return;
      }
      if (aRecord.TypeCode == TCODE_ENDOFTABLE)
        return;
      switch (aRecord.TypeCode)
      {
        case TCODE_PROPERTIES_NOTES:
        case TCODE_PROPERTIES_APPLICATION:
        case TCODE_SETTINGS_UNITSANDTOLS: readLeafRecord(aRecord); break;
        case TCODE_MATERIAL_RECORD: readMaterial(aRecord); break;
        case TCODE_LAYER_RECORD: readLayer(aRecord); break;
        case TCODE_OBJECT_RECORD: readObject(aRecord); break;
        default: break;
      }
    }
  }

  void readLeafRecord(const Chunk& theRecord)
  {
    if (!isLeafCrcOk(theRecord))
    {
      lose(recordName(theRecord.TypeCode) + " has a bad CRC; it is left out");
      return;
    }
    Span aBody = theRecord.Body;
    if (theRecord.TypeCode == TCODE_PROPERTIES_NOTES)
    {
      aBody.Skip(1 + 4); // version, text kind
      std::string aNotes = aBody.ReadString();
      if (aBody.IsOk)
        myModel.myNotes = aNotes;
    }
    else if (theRecord.TypeCode == TCODE_PROPERTIES_APPLICATION)
    {
      aBody.Skip(1); // version
      std::string aName = aBody.ReadString();
      if (aBody.IsOk)
        myModel.myApplication = aName;
    }
    else
    {
      // Units and tolerances: from version 100 on, the unit system, three
      // tolerances and the display settings, then (102) the custom unit.
      const int aVersion = aBody.Read<int32_t>();
      ON_UnitSystem aUnits;
      aUnits.UnitSystem = aBody.Read<int32_t>();
      if (aVersion >= 102)
      {
        aBody.Skip(3 * 8 + 4 + 4);
        aUnits.MetersPerCustomUnit = aBody.Read<double>();
      }
      if (aBody.IsOk)
        myModel.myUnits = aUnits;
      else
        lose(recordName(theRecord.TypeCode) + " is truncated; it is left out");
    }
  }

  static std::string recordName(const uint32_t theTypeCode)
  {
    switch (theTypeCode)
    {
      case TCODE_PROPERTIES_NOTES: return "the notes record";
      case TCODE_PROPERTIES_APPLICATION: return "the application record";
      case TCODE_SETTINGS_UNITSANDTOLS: return "the units record";
      case TCODE_MATERIAL_RECORD: return "a material record";
      case TCODE_LAYER_RECORD: return "a layer record";
      case TCODE_OBJECT_RECORD: return "an object record";
      default: return "a record";
    }
  }

  //! The CRC of a chunk holding chunks covers only the bytes outside them
  //! (short chunks included: their headers are left out too).
  bool isContainerCrcOk(const Chunk& theChunk, const std::vector<std::pair<size_t, size_t>>& theNested) const
  {
    if ((theChunk.TypeCode & TCODE_CRC) == 0)
      return true;
    uLong aCrc = crc32(0L, Z_NULL, 0);
    size_t aPos = theChunk.Body.Pos;
    for (const auto& aRange : theNested)
    {
      aCrc = crc32(aCrc, myData + aPos, uInt(aRange.first - aPos));
      aPos = aRange.second;
    }
    aCrc = crc32(aCrc, myData + aPos, uInt(theChunk.Body.End - aPos));
    return uint32_t(aCrc) == storedCrc(theChunk);
  }

  //! The class chunk of a record: the class id and the data chunk's body.
  bool readClass(const Chunk& theRecord, ON_UUID& theClass, Span& theData, Chunk* theAttributes = nullptr)
  {
    Span aBody = theRecord.Body;
    std::vector<std::pair<size_t, size_t>> aNested;
    bool hasClass = false;
    while (aBody.Left() > 0)
    {
      const size_t aStart = aBody.Pos;
      Chunk aChunk;
      if (!readChunk(aBody, aChunk))
        return false;
      aNested.emplace_back(aStart, aBody.Pos);
      if (aChunk.TypeCode == TCODE_OBJECT_RECORD_END)
        break;
      if (aChunk.TypeCode == TCODE_OBJECT_RECORD_ATTRIBUTES && theAttributes != nullptr)
        *theAttributes = aChunk;
      if (aChunk.TypeCode != TCODE_OPENNURBS_CLASS || hasClass)
        continue;
      Span aClass = aChunk.Body;
      bool hasId = false, hasData = false;
      while (aClass.Left() > 0)
      {
        Chunk aPart;
        if (!readChunk(aClass, aPart))
          return false;
        if (aPart.TypeCode == TCODE_OPENNURBS_CLASS_END)
          break;
        if (aPart.TypeCode == TCODE_OPENNURBS_CLASS_UUID)
        {
          if (!isLeafCrcOk(aPart))
            return false;
          Span anId = aPart.Body;
          theClass = anId.ReadUuid();
          hasId = anId.IsOk;
        }
        else if (aPart.TypeCode == TCODE_OPENNURBS_CLASS_DATA)
        {
          theData = aPart.Body;
          hasData = true;
        }
      }
      hasClass = hasId && hasData;
    }
    return hasClass && isContainerCrcOk(theRecord, aNested);
  }

  void readLayer(const Chunk& theRecord)
  {
    ON_UUID aClass;
    Span aData;
    ON_Layer aLayer;
    aLayer.Index = int(myModel.myLayers.size());
    if (!readClass(theRecord, aClass, aData))
    {
      lose("layer record " + std::to_string(aLayer.Index) + " is broken; it is left out");
      myModel.myLayers.push_back(aLayer);
      return;
    }
    // Version byte; mode, index, IGES level, material index, an unused
    // integer; colour; an unused line style (two shorts, two doubles); name.
    const unsigned char aVersion = aData.Read<unsigned char>();
    aData.Skip(4 + 4 + 4);
    aLayer.RenderMaterialIndex = aData.Read<int32_t>();
    aData.Skip(4 + 4 + 2 + 2 + 8 + 8);
    aLayer.Name = aData.ReadString();
    if (!aData.IsOk || (aVersion >> 4) != 1)
    {
      lose("layer record " + std::to_string(aLayer.Index) + " is broken; it is left out");
      aLayer.Name.clear();
      aLayer.RenderMaterialIndex = -1;
    }
    myModel.myLayers.push_back(aLayer);
  }

  //! A fresh id for a material whose id is nil or taken: the material's
  //! position, marked so that it cannot equal an id openNURBS makes.
  void ensureUniqueId(ON_Material& theMaterial)
  {
    bool isTaken = theMaterial.Id.IsNil();
    for (const ON_Material& anOther : myModel.myMaterials)
      isTaken = isTaken || anOther.Id == theMaterial.Id;
    if (!isTaken)
      return;
    ON_UUID anId;
    const uint32_t anIndex = uint32_t(myModel.myMaterials.size());
    std::memcpy(anId.Bytes, &anIndex, 4);
    std::memcpy(anId.Bytes + 4, "zel3dmid", 8);
    anId.Bytes[15] = 0xFF;
    theMaterial.Id = anId;
  }

  void readMaterial(const Chunk& theRecord)
  {
    ON_UUID aClass;
    Span aData;
    ON_Material aMaterial;
    const int anIndex = int(myModel.myMaterials.size());
    if (!readClass(theRecord, aClass, aData))
    {
      lose("material record " + std::to_string(anIndex) + " is broken; it is left out");
      aMaterial.IsDecoded = false;
    }
    else if ((aData.Read<unsigned char>() >> 4) == 1)
    {
      readMaterialV1(aData, aMaterial);
      if (!aData.IsOk)
      {
        lose("material record " + std::to_string(anIndex) + " is broken; it is left out");
        aMaterial = ON_Material();
        aMaterial.IsDecoded = false;
      }
    }
    else
    {
      // A sound record of a later layout: kept in its place (indices refer
      // to it), without colours.
      aMaterial.IsDecoded = false;
      ++myNbUndecoded;
    }
    ensureUniqueId(aMaterial);
    myModel.myMaterials.push_back(aMaterial);
  }

  //! The first material layout: colours, shine and transparency, the legacy
  //! texture settings with the bitmap file name, and the name closing the
  //! record. These records carry no id.
  void readMaterialV1(Span& theData, ON_Material& theMaterial)
  {
    theMaterial.Ambient = theData.ReadColor();
    theMaterial.Diffuse = theData.ReadColor();
    theMaterial.Emission = theData.ReadColor();
    theMaterial.Specular = theData.ReadColor();
    theData.Skip(8); // shine
    theMaterial.Transparency = theData.Read<double>();
    theData.Skip(4 + 3 * 8);
    const std::string aBitmap = theData.ReadString();
    if (!theData.IsOk)
      return;
    if (!aBitmap.empty())
    {
      ON_Texture aTexture;
      aTexture.FullPath = aBitmap;
      theMaterial.Textures.push_back(aTexture);
    }
    // The name is the string that ends exactly where the record ends.
    for (size_t aPos = theData.End >= 8 ? theData.End - 8 : 0; aPos >= theData.Pos && aPos + 4 <= theData.End;
         --aPos)
    {
      uint32_t aCount = 0;
      std::memcpy(&aCount, myData + aPos, 4);
      if (aCount != 0 && uint64_t(aCount) * 2 == theData.End - aPos - 4)
      {
        Span aName { myData, aPos, theData.End, true };
        theMaterial.Name = aName.ReadString();
        break;
      }
      if (aPos == 0)
        break;
    }
  }

  void readAttributes(const Chunk& theChunk, ON_3dmObjectAttributes& theAttribs, bool& theIsOk)
  {
    theIsOk = isLeafCrcOk(theChunk);
    Span aBody = theChunk.Body;
    const unsigned char aVersion = aBody.Read<unsigned char>();
    aBody.Skip(16); // object id
    theAttribs.LayerIndex = aBody.Read<int32_t>();
    if ((aVersion >> 4) == 1)
    {
      // Material index, colour, an unused line style, wire density, then
      // the mode and three sources as bytes, then the name.
      theAttribs.MaterialIndex = aBody.Read<int32_t>();
      aBody.Skip(4 + 2 + 2 + 8 + 8 + 4);
      theAttribs.Mode = aBody.Read<unsigned char>();
      aBody.Skip(2);
      theAttribs.MaterialSource = aBody.Read<unsigned char>();
      theAttribs.Name = aBody.ReadString();
    }
    else if ((aVersion >> 4) == 2)
    {
      // Items: an id byte, then its value; 0 ends the list. An item this
      // reader does not know ends it too (its size is unknown).
      for (bool isMore = true; isMore && aBody.Left() > 0;)
      {
        switch (aBody.Read<unsigned char>())
        {
          case 1: theAttribs.Name = aBody.ReadString(); break;
          case 2: aBody.ReadString(); break;
          case 3: aBody.Skip(4); break;
          case 4: theAttribs.MaterialIndex = aBody.Read<int32_t>(); break;
          case 5:
          {
            Chunk aChunk;
            readChunk(aBody, aChunk);
            break;
          }
          case 6:
          case 7: aBody.Skip(4); break;
          case 8: aBody.Skip(8); break;
          case 10: aBody.Skip(4); break;
          case 11: aBody.Skip(1); break;
          case 12: theAttribs.Mode = aBody.Read<unsigned char>(); break;
          case 13:
          case 14:
          case 15: aBody.Skip(1); break;
          case 16: theAttribs.MaterialSource = aBody.Read<unsigned char>(); break;
          case 17: aBody.Skip(1); break;
          case 22: aBody.Skip(4); break;
          default: isMore = false; break;
        }
      }
    }
    else
    {
      aBody.IsOk = false;
    }
    theIsOk = theIsOk && aBody.IsOk;
  }

  void readObject(const Chunk& theRecord)
  {
    ON_UUID aClass;
    Span aData;
    Chunk anAttribChunk;
    const int anIndex = int(myModel.myObjects.size());
    if (!readClass(theRecord, aClass, aData, &anAttribChunk))
    {
      lose("object record " + std::to_string(anIndex) + " is broken; it is left out");
      return;
    }
    ON_ModelGeometryComponent anObject;
    if (anAttribChunk.TypeCode == TCODE_OBJECT_RECORD_ATTRIBUTES)
    {
      bool isOk = false;
      readAttributes(anAttribChunk, anObject.Attributes, isOk);
      if (!isOk)
      {
        lose("the attributes of object record " + std::to_string(anIndex) + " are broken; the object is left out");
        return;
      }
      anObject.HasAttributes = true;
    }
    if (std::memcmp(aClass.Bytes, THE_MESH_CLASS, 16) == 0)
    {
      anObject.GeometryKind = ON_ModelGeometryComponent::Kind_Mesh;
      if (!readMesh(aData, anObject.Mesh))
      {
        lose("the mesh of object record " + std::to_string(anIndex) + " is broken; the object is left out");
        return;
      }
    }
    else if (std::memcmp(aClass.Bytes, THE_BREP_CLASS, 16) == 0)
    {
      anObject.GeometryKind = ON_ModelGeometryComponent::Kind_Brep;
    }
    else if (std::memcmp(aClass.Bytes, THE_EXTRUSION_CLASS, 16) == 0)
    {
      anObject.GeometryKind = ON_ModelGeometryComponent::Kind_Extrusion;
    }
    myModel.myObjects.push_back(std::move(anObject));
  }

  //! A compressed buffer: its size, the CRC of its bytes, then either the
  //! bytes (method 0) or a chunk holding their zlib stream (method 1).
  //! theItemSize: the buffer must hold whole items of that size.
  bool readBuffer(Span& theData, const size_t theItemSize, std::vector<unsigned char>& theBytes)
  {
    const uint32_t aSize = theData.Read<uint32_t>();
    if (!theData.IsOk)
      return false;
    theBytes.clear();
    if (aSize == 0)
      return true;
    const uint32_t aCrc = theData.Read<uint32_t>();
    const unsigned char aMethod = theData.Read<unsigned char>();
    if (!theData.IsOk || aSize % theItemSize != 0 || aSize > THE_MAX_BUFFER
        || (myModel.myMemoryLimit != 0 && aSize > myModel.myMemoryLimit))
      return false;
    if (aMethod == 0)
    {
      const unsigned char* aRaw = nullptr;
      if (!theData.Take(aSize, aRaw))
        return false;
      theBytes.assign(aRaw, aRaw + aSize);
    }
    else if (aMethod == 1)
    {
      Chunk aChunk;
      if (!readChunk(theData, aChunk) || aChunk.TypeCode != TCODE_ANONYMOUS_CHUNK || !isLeafCrcOk(aChunk))
        return false;
      const size_t aPacked = aChunk.Body.End - aChunk.Body.Pos;
      if (uint64_t(aSize) > uint64_t(aPacked) * THE_MAX_INFLATE_RATIO)
        return false;
      theBytes.resize(aSize);
      uLongf anInflated = aSize;
      if (uncompress(theBytes.data(), &anInflated, myData + aChunk.Body.Pos, uLong(aPacked)) != Z_OK
          || anInflated != aSize)
        return false;
    }
    else
    {
      return false;
    }
    return uint32_t(crc32(0L, theBytes.data(), uInt(theBytes.size()))) == aCrc;
  }

  template <class T>
  static void copyItems(const std::vector<unsigned char>& theBytes, std::vector<T>& theItems)
  {
    theItems.resize(theBytes.size() / sizeof(T));
    if (!theItems.empty())
      std::memcpy(theItems.data(), theBytes.data(), theItems.size() * sizeof(T));
  }

  //! Mesh layout 3.x: counts, domains and boxes, the faces with indices of
  //! 1, 2 or 4 bytes, then the compressed positions, normals, texture
  //! coordinates, curvatures and colours. What follows is not needed.
  bool readMesh(Span& theData, ON_Mesh& theMesh)
  {
    const unsigned char aVersion = theData.Read<unsigned char>();
    const int32_t aNbVerts = theData.Read<int32_t>();
    const int32_t aNbFaces = theData.Read<int32_t>();
    if (!theData.IsOk || (aVersion >> 4) != 3 || aNbVerts < 0 || aNbFaces < 0)
      return false;
    // Texture and surface domains, surface scale, vertex, normal and texture boxes, closed flag.
    theData.Skip(4 * 8 + 4 * 8 + 2 * 8 + 6 * 4 + 6 * 4 + 4 * 4 + 4);
    // Mesh parameters and the four curvature statistics: a flag each, then a chunk when set.
    for (int anIter = 0; anIter < 5 && theData.IsOk; ++anIter)
    {
      if (theData.Read<unsigned char>() != 0)
      {
        Chunk aChunk;
        if (!readChunk(theData, aChunk))
          return false;
      }
    }
    const int32_t anIndexSize = theData.Read<int32_t>();
    if (!theData.IsOk || (anIndexSize != 1 && anIndexSize != 2 && anIndexSize != 4))
      return false;
    if (uint64_t(aNbFaces) * 4 * uint64_t(anIndexSize) > theData.Left())
      return false;
    theMesh.VertexCount = aNbVerts;
    theMesh.F.resize(size_t(aNbFaces));
    const unsigned char* aFaces = nullptr;
    theData.Take(size_t(aNbFaces) * 4 * size_t(anIndexSize), aFaces);
    for (int32_t aFace = 0; aFace < aNbFaces; ++aFace)
    {
      for (int aCorner = 0; aCorner < 4; ++aCorner)
      {
        const unsigned char* anItem = aFaces + (size_t(aFace) * 4 + aCorner) * size_t(anIndexSize);
        int32_t aValue = 0;
        if (anIndexSize == 1)
          aValue = anItem[0];
        else if (anIndexSize == 2)
          aValue = int32_t(uint16_t(anItem[0] | (anItem[1] << 8)));
        else
          std::memcpy(&aValue, anItem, 4);
        theMesh.F[size_t(aFace)].vi[aCorner] = aValue;
      }
    }
    std::vector<unsigned char> aBytes;
    if (!readBuffer(theData, 12, aBytes))
      return false;
    copyItems(aBytes, theMesh.V);
    if (!readBuffer(theData, 12, aBytes))
      return false;
    copyItems(aBytes, theMesh.N);
    if (!readBuffer(theData, 8, aBytes))
      return false;
    copyItems(aBytes, theMesh.T);
    if (!readBuffer(theData, 1, aBytes)) // curvatures
      return false;
    if (!readBuffer(theData, 4, aBytes))
      return false;
    theMesh.C.resize(aBytes.size() / 4);
    for (size_t anIter = 0; anIter < theMesh.C.size(); ++anIter)
    {
      theMesh.C[anIter].R = aBytes[anIter * 4];
      theMesh.C[anIter].G = aBytes[anIter * 4 + 1];
      theMesh.C[anIter].B = aBytes[anIter * 4 + 2];
      theMesh.C[anIter].A = aBytes[anIter * 4 + 3];
    }
    return true;
  }

  ONX_Model& myModel;
  ON_TextLog* myLog;
  const unsigned char* myData = nullptr;
  int myLengthSize = 4;
  int myNbUndecoded = 0;
};

bool ONX_Model::ReadBytes(const unsigned char* theData, const size_t theSize, ON_TextLog* theLog)
{
  Clear();
  ON_ArchiveReader aReader(*this, theLog);
  return aReader.Read(theData, theSize);
}

void ONX_Model::Clear()
{
  const uint64_t aLimit = myMemoryLimit;
  *this = ONX_Model();
  myMemoryLimit = aLimit;
}

bool ONX_Model::Read(const char* thePath, ON_TextLog* theLog)
{
  std::ifstream aFile(thePath, std::ios::binary | std::ios::ate);
  if (!aFile)
  {
    if (theLog != nullptr)
      theLog->AppendText("3DM reader, the file cannot be opened");
    return false;
  }
  const std::streamoff aSize = aFile.tellg();
  if (aSize < 0)
    return false;
  std::vector<unsigned char> aBytes(static_cast<size_t>(aSize));
  aFile.seekg(0);
  if (aSize > 0 && !aFile.read(reinterpret_cast<char*>(aBytes.data()), aSize))
  {
    if (theLog != nullptr)
      theLog->AppendText("3DM reader, the file cannot be read");
    return false;
  }
  return ReadBytes(aBytes.data(), aBytes.size(), theLog);
}

const ON_Material* ONX_Model::RenderMaterialFromAttributes(const ON_3dmObjectAttributes& theAttribs) const
{
  int anIndex = theAttribs.MaterialIndex;
  if (theAttribs.MaterialSource == ON_3dmObjectAttributes::MaterialFromLayer)
  {
    const ON_Layer* aLayer = LayerFromAttributes(theAttribs);
    anIndex = aLayer != nullptr ? aLayer->RenderMaterialIndex : -1;
  }
  if (anIndex < 0 || size_t(anIndex) >= myMaterials.size() || !myMaterials[size_t(anIndex)].IsDecoded)
    return nullptr;
  return &myMaterials[size_t(anIndex)];
}

const ON_Layer* ONX_Model::LayerFromAttributes(const ON_3dmObjectAttributes& theAttribs) const
{
  const int anIndex = theAttribs.LayerIndex;
  return anIndex >= 0 && size_t(anIndex) < myLayers.size() ? &myLayers[size_t(anIndex)] : nullptr;
}

const ON_Material* ONX_Model::RenderMaterialFromId(const ON_UUID& theId) const
{
  for (const ON_Material& aMaterial : myMaterials)
    if (aMaterial.IsDecoded && aMaterial.Id == theId)
      return &aMaterial;
  return nullptr;
}
