#include "OpenNurbsModel.h"

#include <NCollection_UtfString.hxx>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <unordered_set>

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

  //! Positions of at least this many bytes stay packed until they are used.
  const uint32_t THE_PACKED_SIZE = 64 * 1024;

  // Class ids of the objects the reader looks into, as the file stores them.
  const unsigned char THE_MESH_CLASS[16] = { 0xe4, 0xd4, 0xd7, 0x4e, 0x47, 0xe9, 0xd3, 0x11,
                                             0xbf, 0xe5, 0x00, 0x10, 0x83, 0x01, 0x22, 0xf0 };
  const unsigned char THE_BREP_CLASS[16] = { 0xc5, 0xdb, 0xb5, 0x60, 0x60, 0xe6, 0xd3, 0x11,
                                             0xbf, 0xe4, 0x00, 0x10, 0x83, 0x01, 0x22, 0xf0 };
  const unsigned char THE_EXTRUSION_CLASS[16] = { 0x75, 0x31, 0xf5, 0x36, 0xb8, 0x72, 0x47, 0x4d,
                                                  0xbf, 0x1f, 0xb4, 0xe6, 0xfc, 0x24, 0xf4, 0xb9 };
  //! The id of the render mesh type in an extrusion's mesh cache (the other
  //! types, such as analysis and preview meshes, are passed over).
  const unsigned char THE_RENDER_MESH_TYPE[16] = { 0xa9, 0xba, 0xe3, 0xf5, 0xa2, 0xa7, 0xfd, 0x49,
                                                   0xb8, 0xa1, 0x66, 0xeb, 0x27, 0x4a, 0x5f, 0x91 };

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

bool ON_PackedArray::Unpack(unsigned char* theDest) const
{
  if (Bytes == nullptr)
    return false;
  if (!IsCompressed)
  {
    std::memcpy(theDest, Bytes, Size);
  }
  else
  {
    z_stream aStream = z_stream();
    if (inflateInit(&aStream) != Z_OK)
      return false;
    aStream.next_in = const_cast<Bytef*>(Bytes);
    aStream.avail_in = PackedSize;
    aStream.next_out = theDest;
    aStream.avail_out = Size;
    const bool isDone = inflate(&aStream, Z_FINISH) == Z_STREAM_END && aStream.total_out == Size;
    inflateEnd(&aStream);
    if (!isDone)
      return false;
  }
  return uint32_t(crc32(0L, theDest, Size)) == Crc;
}

bool ON_Mesh::GetVertices(float* theDest) const
{
  if (!HasSinglePrecisionVertices())
    return false;
  if (PackedV.Bytes != nullptr)
  {
    IsBroken = !PackedV.Unpack(reinterpret_cast<unsigned char*>(theDest));
    return !IsBroken;
  }
  std::memcpy(theDest, V.data(), V.size() * sizeof(float));
  return true;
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

  ~ON_ArchiveReader()
  {
    if (myHasStream)
      inflateEnd(&myStream);
  }

  ON_ArchiveReader(const ON_ArchiveReader&) = delete;
  ON_ArchiveReader& operator=(const ON_ArchiveReader&) = delete;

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
  //! (short chunks included: their headers are left out too). Fed with the
  //! nested chunks in order, it sums the gaps between them.
  class GapCrc
  {
  public:
    GapCrc(const unsigned char* theData, const Chunk& theChunk)
    : myData(theData), myChunk(theChunk), myPos(theChunk.Body.Pos), myCrc(crc32(0L, Z_NULL, 0))
    {
    }
    void Nested(const size_t theStart, const size_t theEnd)
    {
      myCrc = crc32(myCrc, myData + myPos, uInt(theStart - myPos));
      myPos = theEnd;
    }
    bool IsOk()
    {
      if ((myChunk.TypeCode & TCODE_CRC) == 0)
        return true;
      myCrc = crc32(myCrc, myData + myPos, uInt(myChunk.Body.End - myPos));
      uint32_t aStored = 0;
      std::memcpy(&aStored, myData + myChunk.CrcPos, 4);
      return uint32_t(myCrc) == aStored;
    }

  private:
    const unsigned char* myData;
    const Chunk& myChunk;
    size_t myPos;
    uLong myCrc;
  };

  //! The class id and the data chunk's body of a class chunk (an object as
  //! openNURBS writes it).
  bool readClassChunk(const Chunk& theClassChunk, ON_UUID& theClass, Span& theData)
  {
    Span aClass = theClassChunk.Body;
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
    return hasId && hasData;
  }

  //! The next chunk of theData as a class chunk holding a mesh: theMeshData
  //! is its data chunk's body. False for anything else.
  bool readMeshClassChunk(Span& theData, Span& theMeshData)
  {
    Chunk aClassChunk;
    ON_UUID aClass;
    return readChunk(theData, aClassChunk) && aClassChunk.TypeCode == TCODE_OPENNURBS_CLASS
        && readClassChunk(aClassChunk, aClass, theMeshData) && std::memcmp(aClass.Bytes, THE_MESH_CLASS, 16) == 0;
  }

  //! The class chunk of a record: the class id and the data chunk's body.
  bool readClass(const Chunk& theRecord, ON_UUID& theClass, Span& theData, Chunk* theAttributes = nullptr)
  {
    Span aBody = theRecord.Body;
    GapCrc aCrc(myData, theRecord);
    bool hasClass = false;
    while (aBody.Left() > 0)
    {
      const size_t aStart = aBody.Pos;
      Chunk aChunk;
      if (!readChunk(aBody, aChunk))
        return false;
      aCrc.Nested(aStart, aBody.Pos);
      if (aChunk.TypeCode == TCODE_OBJECT_RECORD_END)
        break;
      if (aChunk.TypeCode == TCODE_OBJECT_RECORD_ATTRIBUTES && theAttributes != nullptr)
        *theAttributes = aChunk;
      if (aChunk.TypeCode != TCODE_OPENNURBS_CLASS || hasClass)
        continue;
      hasClass = readClassChunk(aChunk, theClass, theData);
    }
    return hasClass && aCrc.IsOk();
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
    const auto key = [](const ON_UUID& theId) { return std::string(reinterpret_cast<const char*>(theId.Bytes), 16); };
    if (!theMaterial.Id.IsNil() && myMaterialIds.insert(key(theMaterial.Id)).second)
      return;
    ON_UUID anId;
    const uint32_t anIndex = uint32_t(myModel.myMaterials.size());
    std::memcpy(anId.Bytes, &anIndex, 4);
    std::memcpy(anId.Bytes + 4, "zel3dmid", 8);
    anId.Bytes[15] = 0xFF;
    theMaterial.Id = anId;
    myMaterialIds.insert(key(anId));
  }

  void readMaterial(const Chunk& theRecord)
  {
    ON_UUID aClass;
    Span aData;
    ON_Material aMaterial;
    const int anIndex = int(myModel.myMaterials.size());
    Decoding aDecoding = Decoding::Unknown;
    if (!readClass(theRecord, aClass, aData))
    {
      aDecoding = Decoding::Broken;
    }
    else if (isVersionedChunk(aData))
    {
      // The current layout opens with its chunk, without a version byte.
      aDecoding = readMaterialChunk(aData, aMaterial, true);
    }
    else if (const int aMajor = aData.Read<unsigned char>() >> 4; aMajor == 1)
    {
      readMaterialV1(aData, aMaterial);
      aDecoding = aData.IsOk ? Decoding::Done : Decoding::Broken;
    }
    else if (aMajor == 2 && isVersionedChunk(aData))
    {
      aDecoding = readMaterialChunk(aData, aMaterial, false);
    }
    if (aDecoding != Decoding::Done)
    {
      // Kept in its place (indices refer to it), without colours.
      aMaterial = ON_Material();
      aMaterial.IsDecoded = false;
      if (aDecoding == Decoding::Broken)
        lose("material record " + std::to_string(anIndex) + " is broken; it is left out");
      else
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

  //! True when theData opens with an anonymous chunk whose version is 1.x,
  //! as the material layouts since version 4 do.
  bool isVersionedChunk(Span theData)
  {
    Chunk aChunk;
    Span aBody;
    int32_t aMajor = 0, aMinor = 0;
    return readVersionedChunk(theData, aChunk, aBody, aMajor, aMinor) && aMajor == 1;
  }

  //! The next chunk of theData when it is an anonymous chunk opening with a
  //! version (two integers): theBody is its body past the version. False
  //! when the chunk is missing, of another kind or too short.
  bool readVersionedChunk(Span& theData, Chunk& theChunk, Span& theBody, int32_t& theMajor, int32_t& theMinor)
  {
    if (!readChunk(theData, theChunk) || theChunk.TypeCode != TCODE_ANONYMOUS_CHUNK)
      return false;
    theBody = theChunk.Body;
    theMajor = theBody.Read<int32_t>();
    theMinor = theBody.Read<int32_t>();
    return theBody.IsOk;
  }

  //! The outcome of decoding a record: decoded, broken (left out with a
  //! warning), or sound but of a layout not read (counted).
  enum class Decoding
  {
    Done,
    Broken,
    Unknown
  };

  //! The material chunk of the layouts since version 4: a version (two
  //! integers), the id, index and name, a plug-in id, six colours (ambient,
  //! diffuse, emission, specular, reflection, transparent), four numbers
  //! (refraction index, reflectivity, shine, transparency), the texture list,
  //! then the material-channel list. In the current layout (theIsCurrent, files
  //! since version 6) the id, index and name lie in a component chunk of their
  //! own, and the channel list follows the textures directly. In the earlier
  //! one the list follows them directly at minor version 1 and after four
  //! other bytes from minor version 3; minor version 2 is not read.
  Decoding readMaterialChunk(Span& theData, ON_Material& theMaterial, const bool theIsCurrent)
  {
    Chunk aChunk;
    Span aBody;
    int32_t aMajor = 0, aMinor = 0;
    if (!readVersionedChunk(theData, aChunk, aBody, aMajor, aMinor))
      return Decoding::Broken;
    GapCrc aCrc(myData, aChunk);
    if (theIsCurrent)
    {
      const size_t aStart = aBody.Pos;
      Chunk aComponent;
      if (!readChunk(aBody, aComponent) || aComponent.TypeCode != TCODE_ANONYMOUS_CHUNK)
        return Decoding::Broken;
      aCrc.Nested(aStart, aBody.Pos);
      const Decoding aDecoding = readComponent(aComponent, theMaterial.Id, theMaterial.Name);
      if (aDecoding != Decoding::Done)
        return aDecoding;
    }
    else
    {
      theMaterial.Id = aBody.ReadUuid();
      aBody.Skip(4); // index
      theMaterial.Name = aBody.ReadString();
    }
    aBody.Skip(16); // plug-in id
    theMaterial.Ambient = aBody.ReadColor();
    theMaterial.Diffuse = aBody.ReadColor();
    theMaterial.Emission = aBody.ReadColor();
    theMaterial.Specular = aBody.ReadColor();
    aBody.Skip(4 + 4 + 3 * 8);
    theMaterial.Transparency = aBody.Read<double>();
    if (!aBody.IsOk || aMajor != 1)
      return Decoding::Broken;
    Chunk aTextures;
    const size_t aStart = aBody.Pos;
    if (!readChunk(aBody, aTextures) || aTextures.TypeCode != TCODE_ANONYMOUS_CHUNK
        || !readTextures(aTextures, theMaterial))
      return Decoding::Broken;
    aCrc.Nested(aStart, aBody.Pos);
    if (theIsCurrent || aMinor == 1 || aMinor >= 3)
    {
      if (!theIsCurrent && aMinor >= 3)
        aBody.Skip(4);
      const int32_t aCount = aBody.Read<int32_t>();
      if (!aBody.IsOk || aCount < 0 || uint64_t(aCount) > aBody.Left() / 20)
        return Decoding::Broken;
      theMaterial.MaterialChannels.resize(size_t(aCount));
      for (ON_MaterialChannel& anEntry : theMaterial.MaterialChannels)
      {
        anEntry.Id = aBody.ReadUuid();
        anEntry.Channel = aBody.Read<int32_t>();
      }
    }
    return aBody.IsOk && aCrc.IsOk() ? Decoding::Done : Decoding::Broken;
  }

  //! The component chunk of the current layouts: a version (two integers),
  //! a set of bits telling which parts follow, then those parts in order:
  //! 1 the id, 4 the index, 8 the name. A chunk with other parts is of a
  //! layout not read.
  Decoding readComponent(const Chunk& theChunk, ON_UUID& theId, std::string& theName)
  {
    if (!isLeafCrcOk(theChunk))
      return Decoding::Broken;
    Span aBody = theChunk.Body;
    const int32_t aMajor = aBody.Read<int32_t>();
    aBody.Skip(4);
    const uint32_t aParts = aBody.Read<uint32_t>();
    if (!aBody.IsOk || aMajor != 1)
      return Decoding::Broken;
    if ((aParts & ~uint32_t(1 | 4 | 8)) != 0)
      return Decoding::Unknown;
    if ((aParts & 1) != 0)
      theId = aBody.ReadUuid();
    if ((aParts & 4) != 0)
      aBody.Skip(4);
    if ((aParts & 8) != 0)
      theName = aBody.ReadString();
    return aBody.IsOk ? Decoding::Done : Decoding::Broken;
  }

  //! The texture list of the second material layout: a version (two
  //! integers), a count, then one class chunk per texture.
  bool readTextures(const Chunk& theChunk, ON_Material& theMaterial)
  {
    Span aBody = theChunk.Body;
    GapCrc aCrc(myData, theChunk);
    aBody.Skip(8);
    const int32_t aCount = aBody.Read<int32_t>();
    if (!aBody.IsOk || aCount < 0 || uint64_t(aCount) > aBody.Left() / 12)
      return false;
    for (int32_t anIter = 0; anIter < aCount; ++anIter)
    {
      const size_t aStart = aBody.Pos;
      Chunk aClassChunk;
      ON_UUID aClass;
      Span aData;
      if (!readChunk(aBody, aClassChunk) || aClassChunk.TypeCode != TCODE_OPENNURBS_CLASS
          || !readClassChunk(aClassChunk, aClass, aData))
        return false;
      aCrc.Nested(aStart, aBody.Pos);
      ON_Texture aTexture;
      if (!readTexture(aData, aTexture))
        return false;
      theMaterial.Textures.push_back(aTexture);
    }
    return aCrc.IsOk();
  }

  //! A texture: a chunk holding a version (two integers), the texture id,
  //! the mapping channel, the image file name, an on flag, then its type
  //! and mode. What follows is not needed.
  bool readTexture(Span& theData, ON_Texture& theTexture)
  {
    Chunk aChunk;
    Span aBody;
    int32_t aMajor = 0, aMinor = 0;
    if (!readVersionedChunk(theData, aChunk, aBody, aMajor, aMinor))
      return false;
    aBody.Skip(16 + 4); // id, mapping channel
    theTexture.FullPath = aBody.ReadString();
    aBody.Skip(1);
    theTexture.Type = aBody.Read<int32_t>();
    theTexture.Mode = aBody.Read<int32_t>();
    return aBody.IsOk && aMajor == 1;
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
      if (!readBrep(aData, anObject.Brep))
      {
        lose("the B-Rep of object record " + std::to_string(anIndex) + " is broken; the object is left out");
        return;
      }
    }
    else if (std::memcmp(aClass.Bytes, THE_EXTRUSION_CLASS, 16) == 0)
    {
      anObject.GeometryKind = ON_ModelGeometryComponent::Kind_Extrusion;
      if (!readExtrusion(aData, anObject))
      {
        lose("the extrusion of object record " + std::to_string(anIndex) + " is broken; the object is left out");
        return;
      }
    }
    myModel.myObjects.push_back(std::move(anObject));
  }

  //! B-Rep layout 3.x: eight arrays, each in a chunk of its own (2D curves,
  //! 3D curves, surfaces, vertices, edges, trims, loops, faces), the box,
  //! then from minor version 1 a chunk of render meshes: per face a flag
  //! byte, followed by the mesh as a class chunk when set. Only the faces'
  //! material channels and the render meshes are kept.
  bool readBrep(Span& theData, ON_Brep& theBrep)
  {
    const unsigned char aVersion = theData.Read<unsigned char>();
    if (!theData.IsOk || (aVersion >> 4) != 3)
      return false;
    Chunk anArray;
    for (int anIter = 0; anIter < 8; ++anIter)
      if (!readChunk(theData, anArray) || anArray.TypeCode != TCODE_ANONYMOUS_CHUNK)
        return false;
    if (!isLeafCrcOk(anArray) || !readBrepFaces(anArray.Body, theBrep))
      return false;
    theData.Skip(6 * 8);
    if ((aVersion & 0x0F) < 1)
      return theData.IsOk;

    Chunk aMeshes;
    if (!readChunk(theData, aMeshes) || aMeshes.TypeCode != TCODE_ANONYMOUS_CHUNK)
      return false;
    GapCrc aCrc(myData, aMeshes);
    Span aBody = aMeshes.Body;
    for (size_t aFace = 0; aFace < theBrep.Faces.size() && aBody.Left() > 0; ++aFace)
    {
      if (aBody.Read<unsigned char>() == 0)
        continue;
      const size_t aStart = aBody.Pos;
      Span aMeshData;
      if (!readMeshClassChunk(aBody, aMeshData))
        return false;
      aCrc.Nested(aStart, aBody.Pos);
      theBrep.Faces[aFace].RenderMesh = int(theBrep.RenderMeshes.size());
      theBrep.RenderMeshes.emplace_back();
      if (!readMesh(aMeshData, theBrep.RenderMeshes.back()))
        return false;
    }
    return aBody.IsOk && aCrc.IsOk();
  }

  //! Extrusion layout 1.x: a chunk holding a version (two integers), the
  //! profile as a class chunk, 161 bytes of path, domain, up direction, miter
  //! and cap settings and the profile count, then from minor version 3 the
  //! mesh cache: a chunk holding a version (two integers), then per mesh a
  //! byte 1 and a chunk (a version, the mesh type's id, the mesh as a class
  //! chunk), a byte 0 ending the list. Only the render mesh is kept.
  bool readExtrusion(Span& theData, ON_ModelGeometryComponent& theExtrusion)
  {
    Chunk anExtrusion;
    Span aBody;
    int32_t aMajor = 0, aMinor = 0;
    if (!readVersionedChunk(theData, anExtrusion, aBody, aMajor, aMinor) || aMajor != 1)
      return false;
    if (aMinor < 3)
      return true; // no mesh cache
    GapCrc aCrc(myData, anExtrusion);
    size_t aStart = aBody.Pos;
    Chunk aProfile;
    if (!readChunk(aBody, aProfile) || aProfile.TypeCode != TCODE_OPENNURBS_CLASS)
      return false;
    aCrc.Nested(aStart, aBody.Pos);
    aBody.Skip(161);
    aStart = aBody.Pos;
    Chunk aCache;
    if (!readChunk(aBody, aCache) || aCache.TypeCode != TCODE_ANONYMOUS_CHUNK)
      return false;
    aCrc.Nested(aStart, aBody.Pos);
    if (!aCrc.IsOk())
      return false;

    GapCrc aCacheCrc(myData, aCache);
    Span anEntries = aCache.Body;
    anEntries.Skip(8); // version
    while (anEntries.Read<unsigned char>() != 0 && anEntries.IsOk)
    {
      aStart = anEntries.Pos;
      Chunk anEntry;
      if (!readChunk(anEntries, anEntry) || anEntry.TypeCode != TCODE_ANONYMOUS_CHUNK)
        return false;
      aCacheCrc.Nested(aStart, anEntries.Pos);
      GapCrc anEntryCrc(myData, anEntry);
      Span anEntryBody = anEntry.Body;
      anEntryBody.Skip(8); // version
      const ON_UUID aType = anEntryBody.ReadUuid();
      aStart = anEntryBody.Pos;
      Span aMeshData;
      if (!readMeshClassChunk(anEntryBody, aMeshData))
        return false;
      anEntryCrc.Nested(aStart, anEntryBody.Pos);
      if (!anEntryCrc.IsOk())
        return false;
      if (std::memcmp(aType.Bytes, THE_RENDER_MESH_TYPE, 16) != 0 || theExtrusion.HasExtrusionMesh)
        continue;
      if (!readMesh(aMeshData, theExtrusion.Mesh))
        return false;
      theExtrusion.HasExtrusionMesh = true;
    }
    return anEntries.IsOk && aCacheCrc.IsOk();
  }

  //! The face array: a version byte, a count, then per face its index, its
  //! loop indices (a counted array), surface index, reversed flag and
  //! material channel.
  bool readBrepFaces(Span theBody, ON_Brep& theBrep)
  {
    const unsigned char aVersion = theBody.Read<unsigned char>();
    const int32_t aCount = theBody.Read<int32_t>();
    if (!theBody.IsOk || (aVersion >> 4) != 1 || aCount < 0 || uint64_t(aCount) > theBody.Left() / 20)
      return false;
    theBrep.Faces.resize(size_t(aCount));
    for (ON_BrepFace& aFace : theBrep.Faces)
    {
      theBody.Skip(4);
      const int32_t aNbLoops = theBody.Read<int32_t>();
      if (!theBody.IsOk || aNbLoops < 0 || uint64_t(aNbLoops) > theBody.Left() / 4)
        return false;
      theBody.Skip(size_t(aNbLoops) * 4 + 4 + 4);
      aFace.MaterialChannel = theBody.Read<int32_t>();
    }
    return theBody.IsOk;
  }

  //! A compressed buffer: its size, the CRC of its bytes, then either the
  //! bytes (method 0) or a chunk holding their zlib stream (method 1). The
  //! bytes go straight into theItems, which must come out whole; a null
  //! theItems passes the buffer over unread (its bounds still checked). A
  //! buffer of at least THE_PACKED_SIZE bytes is left in the file's image
  //! when theLarge is given (after the checks that need no inflating), so
  //! that it is inflated once, straight where it is used.
  template <class T>
  bool readBuffer(Span& theData, ON_Array<T>* theItems, ON_PackedArray* theLarge = nullptr)
  {
    const uint32_t aSize = theData.Read<uint32_t>();
    if (!theData.IsOk)
      return false;
    if (theItems != nullptr)
      theItems->clear();
    if (aSize == 0)
      return true;
    const uint32_t aCrc = theData.Read<uint32_t>();
    const unsigned char aMethod = theData.Read<unsigned char>();
    if (!theData.IsOk || aSize % sizeof(T) != 0 || aSize > THE_MAX_BUFFER
        || (myModel.myMemoryLimit != 0 && aSize > myModel.myMemoryLimit))
      return false;
    const unsigned char* aPacked = nullptr;
    size_t aPackedSize = aSize;
    if (aMethod == 0)
    {
      if (!theData.Take(aSize, aPacked))
        return false;
    }
    else if (aMethod == 1)
    {
      Chunk aChunk;
      if (!readChunk(theData, aChunk) || aChunk.TypeCode != TCODE_ANONYMOUS_CHUNK)
        return false;
      aPacked = myData + aChunk.Body.Pos;
      aPackedSize = aChunk.Body.End - aChunk.Body.Pos;
      if (uint64_t(aSize) > uint64_t(aPackedSize) * THE_MAX_INFLATE_RATIO)
        return false;
      if (theItems != nullptr && !isLeafCrcOk(aChunk))
        return false;
    }
    else
    {
      return false;
    }
    if (theItems == nullptr)
      return true;
    if (theLarge != nullptr && aSize >= THE_PACKED_SIZE)
    {
      theLarge->Bytes = aPacked;
      theLarge->PackedSize = uint32_t(std::min<size_t>(aPackedSize, UINT32_MAX));
      theLarge->Size = aSize;
      theLarge->Crc = aCrc;
      theLarge->IsCompressed = aMethod == 1;
      return aPackedSize <= UINT32_MAX;
    }
    theItems->resize(aSize / sizeof(T));
    unsigned char* aBytes = reinterpret_cast<unsigned char*>(theItems->data());
    if (aMethod == 0)
    {
      std::memcpy(aBytes, aPacked, aSize);
    }
    else if (!inflateBuffer(aPacked, aPackedSize, aBytes, aSize))
    {
      return false;
    }
    return uint32_t(crc32(0L, aBytes, uInt(aSize))) == aCrc;
  }

  //! Inflates a zlib stream into exactly theSize bytes. One stream serves
  //! every buffer of the file (reset between them), so that a file of many
  //! small objects does not make and free zlib's state for each.
  bool inflateBuffer(const unsigned char* thePacked, const size_t thePackedSize, unsigned char* theBytes,
                     const size_t theSize)
  {
    if (!myHasStream)
    {
      myStream = z_stream();
      if (inflateInit(&myStream) != Z_OK)
        return false;
      myHasStream = true;
    }
    else if (inflateReset(&myStream) != Z_OK)
    {
      return false;
    }
    myStream.next_in = const_cast<Bytef*>(thePacked);
    myStream.avail_in = uInt(thePackedSize);
    myStream.next_out = theBytes;
    myStream.avail_out = uInt(theSize);
    return inflate(&myStream, Z_FINISH) == Z_STREAM_END && myStream.total_out == theSize;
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
    // The faces stay in the file's image; they are decoded where they are used.
    theData.Take(size_t(aNbFaces) * 4 * size_t(anIndexSize), theMesh.FaceBytes);
    theMesh.FaceIndexSize = anIndexSize;
    theMesh.NbFaces = aNbFaces;
    // ON_Color keeps the file's four bytes in their order.
    static_assert(sizeof(ON_Color) == 4, "ON_Color is read as the file's four bytes");
    return readBuffer(theData, &theMesh.V, &theMesh.PackedV) && readBuffer(theData, &theMesh.N) && readBuffer(theData, &theMesh.T)
        && readBuffer<unsigned char>(theData, nullptr) // curvatures
        && readBuffer(theData, &theMesh.C);
  }

  ONX_Model& myModel;
  ON_TextLog* myLog;
  const unsigned char* myData = nullptr;
  int myLengthSize = 4;
  int myNbUndecoded = 0;
  std::unordered_set<std::string> myMaterialIds; //!< the ids of the materials read so far
  z_stream myStream;        //!< the inflater of every compressed buffer, once made
  bool myHasStream = false; //!< whether myStream is made
};

bool ONX_Model::ReadBytes(const unsigned char* theData, const size_t theSize, ON_TextLog* theLog)
{
  std::unique_ptr<unsigned char[]> anImage(new unsigned char[theSize + 1]);
  if (theSize > 0)
    std::memcpy(anImage.get(), theData, theSize);
  return readImage(std::move(anImage), theSize, theLog);
}

bool ONX_Model::readImage(std::unique_ptr<unsigned char[]> theImage, const size_t theSize, ON_TextLog* theLog)
{
  Clear();
  myImage = std::move(theImage);
  ON_ArchiveReader aReader(*this, theLog);
  return aReader.Read(myImage.get(), theSize);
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
  // Left uninitialised: the read fills every byte.
  std::unique_ptr<unsigned char[]> aBytes(new unsigned char[size_t(aSize) + 1]);
  aFile.seekg(0);
  if (aSize > 0 && !aFile.read(reinterpret_cast<char*>(aBytes.get()), aSize))
  {
    if (theLog != nullptr)
      theLog->AppendText("3DM reader, the file cannot be read");
    return false;
  }
  return readImage(std::move(aBytes), size_t(aSize), theLog);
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

int ON_Brep::GetMesh(std::vector<const ON_Mesh*>& theMeshes) const
{
  theMeshes.clear();
  if (RenderMeshes.empty())
    return 0;
  theMeshes.reserve(Faces.size());
  for (const ON_BrepFace& aFace : Faces)
    theMeshes.push_back(aFace.RenderMesh >= 0 ? &RenderMeshes[size_t(aFace.RenderMesh)] : nullptr);
  return int(theMeshes.size());
}

const ON_Layer* ONX_Model::LayerFromAttributes(const ON_3dmObjectAttributes& theAttribs) const
{
  const int anIndex = theAttribs.LayerIndex;
  return anIndex >= 0 && size_t(anIndex) < myLayers.size() ? &myLayers[size_t(anIndex)] : nullptr;
}

const ON_Material* ONX_Model::RenderMaterialFromId(const ON_UUID& theId) const
{
  // Ids are unique once read; an index of them is made at the first look-up.
  if (myMaterialIndex.size() != myMaterials.size())
  {
    myMaterialIndex.clear();
    for (size_t anIter = 0; anIter < myMaterials.size(); ++anIter)
      myMaterialIndex.emplace(std::string(reinterpret_cast<const char*>(myMaterials[anIter].Id.Bytes), 16), anIter);
  }
  const auto aFound = myMaterialIndex.find(std::string(reinterpret_cast<const char*>(theId.Bytes), 16));
  if (aFound == myMaterialIndex.end() || !myMaterials[aFound->second].IsDecoded)
    return nullptr;
  return &myMaterials[aFound->second];
}
