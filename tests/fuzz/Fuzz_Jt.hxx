// Bodies of the JT fuzz targets, shared with the ordinary suite that
// replays their corpora (tests/jt).
#ifndef Fuzz_Jt_HeaderFile
#define Fuzz_Jt_HeaderFile

#include <JtData_FileReader.h>
#include <JtData_Inflate.h>
#include <JtDecode_Int32CDP.h>
#include <JtDecode_MeshCoderDriver.h>
#include <JtDecode_VertexData.h>
#include <JtData_Summary.h>
#include <JtNode_Base.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Fuzz_Jt
{
  //! The first byte chooses the major version (8, 9, 10), the byte order and
  //! the packet layout (first or Mk2); the rest is the packet.
  inline int ReadPacket(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 1)
      return 0;
    const int aMajor = 8 + (theData[0] & 3) % 3;
    const bool isLE = (theData[0] & 4) == 0;
    const bool isMk2 = (theData[0] & 8) != 0;
    quorvane::handle<JtData_Model> aModel = new JtData_Model();
    aModel->SetVersion(aMajor, 0);
    aModel->SetFileLE(isLE);
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData) + 1, theSize - 1));
    JtData_FileReader aReader(aStream, aModel);
    JtDecode_Data32 aPacket;
    // Values coded in zero bits are bounded by the caller's limit: keep it
    // small so that the fuzzer explores rather than fills memory.
    aPacket.ValueLimit = 1 << 20;
    const bool isRead = isMk2 ? JtDecode_Int32CDP::Load2(aReader, aPacket) : JtDecode_Int32CDP::Load1(aReader, aPacket);
    if (!isRead)
      return 0;
    aPacket.MajorVersion = aMajor;
    JtData_Array<unsigned int, int> aValues;
    JtDecode_Int32CDP::Decoder(aMajor, aPacket.Codec)(aValues, aPacket);
    if (aValues.Count() > 4)
      JtDecode_Unpack_StripIdx(aValues.Data(), aValues.Count(), aValues.Data());
    return 0;
  }

  //! Values and corners the fuzzed mesh and vertex records may declare:
  //! small, so that the fuzzer explores rather than fills memory.
  const int THE_FUZZ_VALUE_LIMIT = 1 << 16;

  inline quorvane::handle<JtData_Model> fuzzModel(int theMajor, bool theIsLE)
  {
    quorvane::handle<JtData_Model> aModel = new JtData_Model();
    aModel->SetVersion(theMajor, 0);
    aModel->SetFileLE(theIsLE);
    return aModel;
  }

  //! The first byte chooses JT 9 or 10 (bit 0) and the byte order (bit 1);
  //! the rest is the connectivity record of a topologically compressed mesh.
  inline int ReadMesh(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 1)
      return 0;
    const int aMajor = (theData[0] & 1) ? 10 : 9;
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData) + 1, theSize - 1));
    JtData_FileReader aReader(aStream, fuzzModel(aMajor, (theData[0] & 2) == 0));
    JtDecode_MeshCoderDriver::InputDataHandle anInput =
      JtDecode_MeshCoderDriver::LoadInputData(aReader, THE_FUZZ_VALUE_LIMIT);
    if (anInput.IsNull())
      return 0;
    JtDecode_MeshCoderDriver aDriver(aMajor > 9);
    if (!aDriver.SetInputData(*anInput))
      return 0;
    JtData_Array<int, int> aCorners, anAttrs;
    aDriver.Decode(&aCorners, (theData[0] & 4) ? nullptr : &anAttrs);
    return 0;
  }

  //! The first byte chooses the loader (bits 0-1: quantized coordinates,
  //! quantized normals, compressed coordinates, compressed normals), the
  //! major version (bits 2-3: 8, 9, 10) and the byte order (bit 4); the
  //! rest is the array.
  inline int ReadVertices(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 1)
      return 0;
    const int aMajor = 8 + ((theData[0] >> 2) & 3) % 3;
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData) + 1, theSize - 1));
    JtData_FileReader aReader(aStream, fuzzModel(aMajor, (theData[0] & 16) == 0));
    JtDecode_VertexDataHandle aCodec;
    switch (theData[0] & 3)
    {
      case 0: aCodec = JtDecode_VertexData::LoadQuantizedCoords(aReader, THE_FUZZ_VALUE_LIMIT); break;
      case 1: aCodec = JtDecode_VertexData::LoadQuantizedNormals(aReader, THE_FUZZ_VALUE_LIMIT); break;
      case 2: aCodec = JtDecode_VertexData::LoadCompressedCoords(aReader, THE_FUZZ_VALUE_LIMIT); break;
      default: aCodec = JtDecode_VertexData::LoadCompressedNormals(aReader, THE_FUZZ_VALUE_LIMIT); break;
    }
    if (aCodec.IsNull())
      return 0;
    JtDecode_Tuples aTuples;
    aCodec->Decode(aTuples);
    return 0;
  }

  //! The first byte chooses zlib or LZMA and seeds the sequence of read
  //! sizes; the rest is the block.
  inline int ReadStream(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize < 1)
      return 0;
    quorvane::handle<JtData_Model> aModel = new JtData_Model();
    aModel->SetVersion(theData[0] & 1 ? 10 : 9, 0);
    const std::string aBlock(reinterpret_cast<const char*>(theData) + 1, theSize - 1);
    std::istringstream aStream(aBlock + "trailing bytes after the block");
    JtData_FileReader aSource(aStream, aModel);
    std::unique_ptr<JtData_DecompressingReader> aReader;
    if (theData[0] & 1)
      aReader.reset(new JtData_LzmaReader(aSource, static_cast<int>(aBlock.size()), uint64_t(64) << 20));
    else
      aReader.reset(new JtData_Inflate(aSource, static_cast<int>(aBlock.size())));
    aReader->SetOutputCap(uint64_t(16) << 20);
    std::vector<char> aBuffer(70000);
    uint32_t aState = theData[0] * 2654435761u + 1;
    for (int aRead = 0; aRead < 4096; ++aRead)
    {
      aState = aState * 1664525u + 1013904223u;
      const size_t aSizes[] = {1, 4, 16383, 16384, 16385, 32768, 65536};
      const size_t aSize = (aState >> 28) < 7 ? aSizes[aState >> 28] : (aState >> 8) % 40000;
      const bool isOk = (aState & 0x80) ? aReader->SkipBytes(aSize) : aReader->ReadBytes(aBuffer.data(), aSize);
      if (!isOk)
        break;
    }
    return 0;
  }

  //! A whole JT file: read from memory with its scene graph, then every
  //! late-loaded segment its summary names (partition files are not
  //! opened: their names come from the input).
  inline int ReadFile(const std::uint8_t* theData, std::size_t theSize)
  {
    if (theSize > (std::size_t(256) << 10))
      return 0;
    quorvane::handle<JtData_Model> aModel = new JtData_Model();
    aModel->SetSystemLengthUnit(JtData_LengthUnit_Meters);
    std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
    const quorvane::handle<JtNode_Partition> aRoot = aModel->Init(aStream, nullptr, nullptr, true);
    if (aRoot.IsNull())
      return 0;
    std::ostringstream aSummary;
    JtData_Summary::Print(aModel, aRoot, aSummary);
    aRoot->ElementData();
    return 0;
  }
}

#endif
