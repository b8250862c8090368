#include <RWGltf_CafReader.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <RWGltf_GltfJsonParser.hxx>
#include <RWGltf_GltfLatePrimitiveArray.hxx>

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

namespace
{
  const uint32_t THE_GLB_MAGIC = 0x46546C67;      // "glTF"
  const uint32_t THE_CHUNK_JSON = 0x4E4F534A;     // "JSON"
  const uint32_t THE_CHUNK_BIN = 0x004E4942;      // "BIN\0"

  uint32_t readUInt32(const unsigned char* theData)
  {
    return uint32_t(theData[0]) | (uint32_t(theData[1]) << 8) | (uint32_t(theData[2]) << 16) | (uint32_t(theData[3]) << 24);
  }

  //! Memory the decoded mesh of a primitive takes (node and element arrays).
  Standard_Size estimateBytes(const RWGltf_GltfLatePrimitiveArray& theArray)
  {
    return Standard_Size(theArray.NbDeclaredNodes()) * 32 + Standard_Size(theArray.NbDeclaredTriangles()) * 16;
  }
}

RWGltf_CafReader::RWGltf_CafReader()
: myToParallel(false)
{
  myCoordSysConverter.SetInputLengthUnit(1.0);
  myCoordSysConverter.SetInputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
}

quorvane::handle<RWGltf_PrimitiveArrayReader> RWGltf_CafReader::createMeshReaderContext()
{
  return new RWGltf_PrimitiveArrayReader();
}

Standard_Boolean RWGltf_CafReader::performMesh(const TCollection_AsciiString& theFile,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                               const Standard_Boolean theToProbe)
{
  std::ifstream aFile;
  OSD_OpenStream(aFile, theFile.ToCString(), std::ios::in | std::ios::binary);
  if (!aFile.is_open() || !aFile.good())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + theFile + "' is not found!", Message_Fail);
    return Standard_False;
  }
  aFile.seekg(0, std::ios::end);
  const int64_t aFileSize = int64_t(aFile.tellg());
  aFile.seekg(0, std::ios::beg);
  if (aFileSize <= 0)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + theFile + "' is empty!", Message_Fail);
    return Standard_False;
  }

  RWGltf_GltfJsonParser aParser(myRootShapes);
  aParser.SetFilePath(theFile);
  aParser.SetErrorPrefix(errorPrefix(theFile));
  aParser.SetAttributeMap(myAttribMap);
  aParser.SetExternalFiles(myExternalFiles);
  aParser.SetMetadata(myMetadata);
  aParser.SetCoordinateSystemConverter(myCoordSysConverter);
  aParser.SetProbeHeader(theToProbe);

  std::string aJson;
  unsigned char aHeader[20] = {};
  aFile.read(reinterpret_cast<char*>(aHeader), std::min<int64_t>(aFileSize, 20));
  if (aFileSize >= 4 && readUInt32(aHeader) == THE_GLB_MAGIC)
  {
    // 12-byte header (magic, version, length), then the JSON chunk and
    // an optional binary chunk, each with its length and type
    const uint32_t aVersion = aFileSize >= 8 ? readUInt32(aHeader + 4) : 0;
    if (aFileSize < 20 || aVersion != 2)
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "Only GLB version 2 with a JSON chunk is supported.", Message_Fail);
      return Standard_False;
    }
    const int64_t aLength = readUInt32(aHeader + 8);
    const int64_t aJsonLength = readUInt32(aHeader + 12);
    if (aLength > aFileSize || readUInt32(aHeader + 16) != THE_CHUNK_JSON || aJsonLength > aLength - 20)
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "The GLB header is corrupted.", Message_Fail);
      return Standard_False;
    }
    aJson.resize(size_t(aJsonLength));
    if (!aFile.read(&aJson[0], std::streamsize(aJsonLength)))
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "The GLB JSON chunk cannot be read.", Message_Fail);
      return Standard_False;
    }
    int64_t aBinOffset = 20 + aJsonLength;
    aBinOffset += (4 - aBinOffset % 4) % 4;
    int64_t aBinLength = 0;
    unsigned char aChunk[8];
    if (aBinOffset + 8 <= aLength && aFile.seekg(std::streamoff(aBinOffset)) && aFile.read(reinterpret_cast<char*>(aChunk), 8)
     && readUInt32(aChunk + 4) == THE_CHUNK_BIN)
    {
      aBinLength = std::min<int64_t>(readUInt32(aChunk), aLength - aBinOffset - 8);
      aBinOffset += 8;
    }
    aParser.SetBinaryFormat(aBinOffset, aBinLength);
  }
  else
  {
    // a JSON file larger than what fits in memory would be a broken one anyway
    if (!fitsMemoryLimit(Standard_Size(aFileSize) * 3))
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "The JSON part does not fit into the memory limit.", Message_Fail);
      return Standard_False;
    }
    aJson.resize(size_t(aFileSize));
    aFile.seekg(0, std::ios::beg);
    if (!aFile.read(&aJson[0], std::streamsize(aFileSize)))
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "The file cannot be read.", Message_Fail);
      return Standard_False;
    }
  }
  aFile.close();

  Message_ProgressSentry aPS(theProgress, "Reading glTF", 0, 2, 1);
  bool isParsed = false;
  try
  {
    isParsed = aParser.Parse(aJson.data(), aJson.size(), theProgress);
  }
  catch (const Standard_Failure& theFailure)
  {
    // a kernel contract broken by values of the file is a defect of the file
    Message::DefaultMessenger()->Send(errorPrefix(theFile) + theFailure.GetMessageString(), Message_Fail);
    myRootShapes.Clear();
    return Standard_False;
  }
  std::string().swap(aJson);
  if (theToProbe)
    return isParsed;
  if (!isParsed && aParser.FaceList().IsEmpty())
    return Standard_False;
  aPS.Next();
  if (!aPS.More())
    return Standard_False;

  NCollection_Vector<TopoDS_Face> aFaces = aParser.FaceList();
  const Standard_Boolean isLoaded = readLateData(aFaces, theFile, theProgress);
  aPS.Next();
  return isParsed && isLoaded;
}

Standard_Boolean RWGltf_CafReader::readLateData(NCollection_Vector<TopoDS_Face>& theFaces,
                                                const TCollection_AsciiString& theFile,
                                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const Standard_Integer aNbFaces = theFaces.Length();
  if (aNbFaces == 0)
    return Standard_True;

  // faces past the memory limit are not loaded: the reading is partial
  std::vector<quorvane::handle<RWGltf_GltfLatePrimitiveArray>> aLateArrays;
  aLateArrays.resize(static_cast<size_t>(aNbFaces));
  Standard_Integer aNbToLoad = aNbFaces;
  Standard_Size aTotalBytes = 0;
  for (Standard_Integer aFaceIter = 0; aFaceIter < aNbFaces; ++aFaceIter)
  {
    TopLoc_Location aDummy;
    aLateArrays[size_t(aFaceIter)] = quorvane::handle<RWGltf_GltfLatePrimitiveArray>::DownCast(
      BRep_Tool::Triangulation(theFaces.Value(aFaceIter), aDummy));
    if (aLateArrays[size_t(aFaceIter)].IsNull())
      continue;
    aTotalBytes += estimateBytes(*aLateArrays[size_t(aFaceIter)]);
    if (aNbToLoad == aNbFaces && !fitsMemoryLimit(aTotalBytes))
      aNbToLoad = aFaceIter;
  }
  if (aNbToLoad < aNbFaces)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + theFile + "' needs about "
                                      + TCollection_AsciiString(Standard_Integer(aTotalBytes >> 20))
                                      + " MiB of mesh data, which does not fit into the "
                                      + TCollection_AsciiString(myMemoryLimitMiB)
                                      + " MiB limit.\nMesh data will be truncated!", Message_Fail);
  }

  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  const Standard_Integer aNbThreads = myToParallel ? Min(aPool->NbDefaultThreadsToLaunch(), aNbToLoad) : 1;
  OSD_ThreadPool::Launcher aLauncher(*aPool, Max(aNbThreads, 1));
  std::vector<quorvane::handle<RWGltf_PrimitiveArrayReader>> aReaders(size_t(aLauncher.NbThreads()));
  for (quorvane::handle<RWGltf_PrimitiveArrayReader>& aReader : aReaders)
  {
    aReader = createMeshReaderContext();
    aReader->SetErrorPrefix(errorPrefix(theFile));
    aReader->SetCoordinateSystemConverter(myCoordSysConverter);
  }

  Message_ProgressSentry aPS(theProgress, "Loading glTF triangulation", 0, Max(aNbToLoad, 1), 1);
  std::mutex aProgressMutex;
  std::atomic<bool> hasFailed(false);
  std::atomic<bool> isStopped(false);
  aLauncher.Perform(0, aNbToLoad, [&](const Standard_Integer theThreadIndex, const Standard_Integer theFaceIndex) {
    if (isStopped.load())
      return;
    const quorvane::handle<RWGltf_GltfLatePrimitiveArray>& aLate = aLateArrays[size_t(theFaceIndex)];
    if (aLate.IsNull())
      return;
    const bool isTriangles = aLate->PrimitiveMode() == RWGltf_GltfPrimitiveMode_Triangles;
    quorvane::handle<Poly_Triangulation> aResult;
    // no exception may leave a worker: it becomes the failure of this primitive
    try
    {
      aResult = aReaders[size_t(theThreadIndex)]->Load(aLate);
    }
    catch (const Standard_Failure& theFailure)
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "Primitive '" + aLate->Id() + "' cannot be loaded: "
                                        + theFailure.GetMessageString(), Message_Fail);
      aResult.Nullify();
      hasFailed = true;
    }
    catch (const std::exception& theError)
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "Primitive '" + aLate->Id() + "' cannot be loaded: "
                                        + theError.what(), Message_Fail);
      aResult.Nullify();
      hasFailed = true;
    }
    catch (...)
    {
      Message::DefaultMessenger()->Send(errorPrefix(theFile) + "Primitive '" + aLate->Id() + "' cannot be loaded.",
                                        Message_Fail);
      aResult.Nullify();
      hasFailed = true;
    }
    if (aResult.IsNull() && isTriangles)
      hasFailed = true;
    BRep_Builder().UpdateFace(theFaces.Value(theFaceIndex), aResult);

    std::lock_guard<std::mutex> aLock(aProgressMutex);
    aPS.Next();
    if (aPS.UserBreak())
      isStopped = true;
  });
  // late arrays left in faces (past the limit, or after a stop) would pass for meshes
  for (Standard_Integer aFaceIter = aNbToLoad; aFaceIter < aNbFaces; ++aFaceIter)
  {
    if (!aLateArrays[size_t(aFaceIter)].IsNull())
      BRep_Builder().UpdateFace(theFaces.Value(aFaceIter), quorvane::handle<Poly_Triangulation>());
  }
  if (isStopped.load())
  {
    for (Standard_Integer aFaceIter = 0; aFaceIter < aNbToLoad; ++aFaceIter)
    {
      TopLoc_Location aDummy;
      if (!quorvane::handle<RWGltf_GltfLatePrimitiveArray>::DownCast(
             BRep_Tool::Triangulation(theFaces.Value(aFaceIter), aDummy)).IsNull())
        BRep_Builder().UpdateFace(theFaces.Value(aFaceIter), quorvane::handle<Poly_Triangulation>());
    }
  }
  return !hasFailed.load() && !isStopped.load() && aNbToLoad == aNbFaces;
}
