#include <assimp/AssimpReader.h>
#include <assimp/AssimpHelper.h>

#include <MeshData_Data.h>
#include <MeshData_Tools.h>
#include <common/MeshReaderTools.h>
#include <UnitsTools.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_Path.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <assimp/Importer.hpp>
#include <assimp/ProgressHandler.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  //! Deeper node trees are cut there: the walk recurses once per level.
  const int THE_MAX_NODE_DEPTH = 1024;

  //! The header of a STEP file ends long before this.
  const std::streamsize THE_IFC_HEADER_LIMIT = 64 * 1024;

  TCollection_AsciiString toAscii(const aiString& theString)
  {
    return TCollection_AsciiString(theString.C_Str());
  }

  //! Progress of the Assimp importer on the caller's indicator: one outer
  //! scope of two steps (reading, post-processing), each with its own scope.
  //! Assimp's heap operators come with the base: the importer deletes it.
  class AssimpProgress : public Assimp::ProgressHandler
  {
  public:
    explicit AssimpProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress)
    : myProgress(theProgress),
      myOuter(new Message_ProgressSentry(theProgress, "File import [assimp]", 0, 2, 1)),
      myNbReadSteps(0),
      myNbPostSteps(0)
    {
    }

    ~AssimpProgress() override
    {
      myPostScope.reset();
      myReadScope.reset();
      myOuter.reset();
      myProgress.Nullify();
    }

    // The reader never asks Assimp to stop: a user break is seen after the read.
    bool Update(float) override { return true; }

    void UpdateFileRead(int theCurrent, int theTotal) override
    {
      if (!myReadScope)
        myReadScope.reset(new Message_ProgressSentry(myProgress, "File reading", 0, theTotal < 1 ? 1 : theTotal, 1));
      for (; myNbReadSteps < theCurrent; ++myNbReadSteps)
        myReadScope->Next();
    }

    void UpdatePostProcess(int theCurrent, int theTotal) override
    {
      if (!myPostScope)
      {
        myReadScope.reset();
        myOuter->Next();
        myPostScope.reset(new Message_ProgressSentry(myProgress, "Postprocessing", 0, theTotal < 1 ? 1 : theTotal, 1));
      }
      for (; myNbPostSteps < theCurrent; ++myNbPostSteps)
        myPostScope->Next();
    }

  private:
    quorvane::handle<Message_ProgressIndicator> myProgress;
    std::unique_ptr<Message_ProgressSentry> myOuter;
    std::unique_ptr<Message_ProgressSentry> myReadScope;
    std::unique_ptr<Message_ProgressSentry> myPostScope;
    int myNbReadSteps;
    int myNbPostSteps;
  };

  //! Within 0.01 of the identity everywhere: such placements are exporter noise.
  bool isNearIdentity(const aiMatrix4x4& theMat)
  {
    const auto isSmall = [](const float theValue) { return theValue >= -0.01f && theValue <= 0.01f; };
    const auto isOne = [](const float theValue) { return theValue >= 0.99f && theValue <= 1.01f; };
    return isOne(theMat.a1) && isOne(theMat.b2) && isOne(theMat.c3) && isOne(theMat.d4) && isSmall(theMat.a2)
        && isSmall(theMat.a3) && isSmall(theMat.a4) && isSmall(theMat.b1) && isSmall(theMat.b3) && isSmall(theMat.b4)
        && isSmall(theMat.c1) && isSmall(theMat.c2) && isSmall(theMat.c4) && isSmall(theMat.d1) && isSmall(theMat.d2)
        && isSmall(theMat.d3);
  }

  //! True when some face of theShape holds a triangle or a quadrangle.
  bool hasSurfaceElement(const TopoDS_Shape& theShape)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(
        BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
      if (!aMesh.IsNull() && !aMesh->myElements.IsEmpty())
        return true;
    }
    return false;
  }

  bool hasFace(const TopoDS_Shape& theShape)
  {
    TopExp_Explorer anExp(theShape, TopAbs_FACE);
    return anExp.More();
  }

  //! A colour component as a byte; out-of-range and NaN components are clamped.
  unsigned char colorByte(const float theValue)
  {
    if (!(theValue > 0.0f))
      return 0;
    if (theValue >= 1.0f)
      return 255;
    return (unsigned char)(theValue * 255.0);
  }

  //! The named data of one Assimp metadata block (entries of unknown type skipped).
  quorvane::handle<TDataStd_NamedData> makeNamedData(const aiMetadata& theMeta)
  {
    quorvane::handle<TDataStd_NamedData> aData = new TDataStd_NamedData();
    for (unsigned int anIter = 0; anIter < theMeta.mNumProperties; ++anIter)
    {
      const aiMetadataEntry& anEntry = theMeta.mValues[anIter];
      if (anEntry.mData == nullptr)
        continue;
      const TCollection_ExtendedString aKey(theMeta.mKeys[anIter].C_Str(), Standard_True);
      switch (anEntry.mType)
      {
        case AI_BOOL:
          aData->SetString(aKey, *static_cast<const bool*>(anEntry.mData) ? "TRUE" : "FALSE");
          break;
        case AI_INT32: aData->SetInteger(aKey, *static_cast<const int32_t*>(anEntry.mData)); break;
        case AI_UINT64:
        {
          char aBuf[32];
          snprintf(aBuf, sizeof(aBuf), "%llu", (unsigned long long)*static_cast<const uint64_t*>(anEntry.mData));
          aData->SetString(aKey, aBuf);
          break;
        }
        case AI_FLOAT: aData->SetReal(aKey, *static_cast<const float*>(anEntry.mData)); break;
        case AI_DOUBLE: aData->SetReal(aKey, *static_cast<const double*>(anEntry.mData)); break;
        case AI_AISTRING:
          aData->SetString(aKey, TCollection_ExtendedString(static_cast<const aiString*>(anEntry.mData)->C_Str(),
                                                            Standard_True));
          break;
        case AI_AIVECTOR3D:
        {
          const aiVector3D& aVec = *static_cast<const aiVector3D*>(anEntry.mData);
          quorvane::handle<TColStd_HArray1OfReal> anArr = new TColStd_HArray1OfReal(1, 3);
          anArr->SetValue(1, aVec.x);
          anArr->SetValue(2, aVec.y);
          anArr->SetValue(3, aVec.z);
          aData->SetArrayOfReals(aKey, anArr);
          break;
        }
        default: break;
      }
    }
    return aData;
  }

  bool isIdentChar(const char theChar)
  {
    return std::isalnum((unsigned char)theChar) || theChar == '_';
  }

  //! Looks at the first bytes for a STEP exchange file (IFC files are ones).
  bool looksLikeStepFile(const TCollection_AsciiString& thePath)
  {
    std::ifstream aFile(thePath.ToCString(), std::ios::binary);
    char aBuf[64] = {};
    aFile.read(aBuf, sizeof(aBuf) - 1);
    std::string aHead(aBuf, size_t(aFile.gcount()));
    size_t aPos = aHead.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (aPos < aHead.size() && std::isspace((unsigned char)aHead[aPos]))
      ++aPos;
    return aHead.compare(aPos, 12, "ISO-10303-21") == 0;
  }
}

namespace
{
  //! Closes a descriptor on scope exit.
  struct FdCloser
  {
    int Fd;
    ~FdCloser()
    {
      if (Fd >= 0)
        ::close(Fd);
    }
  };

  //! An in-memory file for the helper's output, numbered above the
  //! descriptors that the helper gets, so that placing them moves none.
  int makeMemoryFile(const char* theName)
  {
    const int aFd = ::memfd_create(theName, MFD_CLOEXEC);
    if (aFd < 0)
      return -1;
    const int aHigh = ::fcntl(aFd, F_DUPFD_CLOEXEC, 10);
    ::close(aFd);
    return aHigh;
  }

  //! The whole content of an in-memory file, at most theLimit bytes.
  std::string readMemoryFile(const int theFd, const size_t theLimit)
  {
    struct stat aStat;
    if (::fstat(theFd, &aStat) != 0 || aStat.st_size <= 0 || ::lseek(theFd, 0, SEEK_SET) != 0)
      return std::string();
    std::string aData(std::min(size_t(aStat.st_size), theLimit), '\0');
    size_t aDone = 0;
    while (aDone < aData.size())
    {
      const ssize_t aRead = ::read(theFd, &aData[aDone], aData.size() - aDone);
      if (aRead < 0 && errno == EINTR)
        continue;
      if (aRead <= 0)
        break;
      aDone += size_t(aRead);
    }
    aData.resize(aDone);
    return aData;
  }

  //! The helper program: beside the running executable, else the one of
  //! the build tree (the tests run from their own folders).
  std::string findHelperProgram()
  {
    const auto isProgram = [](const std::string& thePath) {
      struct stat aStat;
      return ::stat(thePath.c_str(), &aStat) == 0 && S_ISREG(aStat.st_mode) && ::access(thePath.c_str(), X_OK) == 0;
    };
    std::error_code anErr;
    const std::filesystem::path anExe = std::filesystem::read_symlink("/proc/self/exe", anErr);
    if (!anErr)
    {
      const std::string aBeside = (anExe.parent_path() / AssimpHelper::ProgramName).string();
      if (isProgram(aBeside))
        return aBeside;
    }
#ifdef ZELVORA_ASSIMP_HELPER
    if (isProgram(ZELVORA_ASSIMP_HELPER))
      return ZELVORA_ASSIMP_HELPER;
#endif
    return std::string();
  }

  //! Starts the helper on thePath with its output going to the two
  //! in-memory files; its own standard streams go nowhere, and it runs in a
  //! session of its own, without a terminal to write to. 0 on failure.
  pid_t spawnHelper(const std::string& theProgram, const TCollection_AsciiString& thePath, const int theSceneFd,
                    const int theTextFd)
  {
    posix_spawn_file_actions_t anActions;
    posix_spawnattr_t anAttr;
    if (::posix_spawn_file_actions_init(&anActions) != 0)
      return 0;
    if (::posix_spawnattr_init(&anAttr) != 0)
    {
      ::posix_spawn_file_actions_destroy(&anActions);
      return 0;
    }
    sigset_t aNoSignals, anAllSignals;
    sigemptyset(&aNoSignals);
    sigfillset(&anAllSignals);
    bool isReady = ::posix_spawn_file_actions_addopen(&anActions, 0, "/dev/null", O_RDONLY, 0) == 0
                && ::posix_spawn_file_actions_addopen(&anActions, 1, "/dev/null", O_WRONLY, 0) == 0
                && ::posix_spawn_file_actions_addopen(&anActions, 2, "/dev/null", O_WRONLY, 0) == 0
                && ::posix_spawn_file_actions_adddup2(&anActions, theSceneFd, AssimpHelper::SceneFd) == 0
                && ::posix_spawn_file_actions_adddup2(&anActions, theTextFd, AssimpHelper::TextFd) == 0
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
                && ::posix_spawn_file_actions_addclosefrom_np(&anActions, AssimpHelper::TextFd + 1) == 0
#endif
                && ::posix_spawnattr_setsigmask(&anAttr, &aNoSignals) == 0
                && ::posix_spawnattr_setsigdefault(&anAttr, &anAllSignals) == 0
                && ::posix_spawnattr_setflags(&anAttr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID)
                     == 0;
    pid_t aPid = 0;
    if (isReady)
    {
      const std::string aParent = std::to_string(long(::getpid()));
      char* anArgs[] = { const_cast<char*>(theProgram.c_str()), const_cast<char*>(aParent.c_str()),
                         const_cast<char*>(thePath.ToCString()), nullptr };
      const int aResult = ::posix_spawn(&aPid, theProgram.c_str(), &anActions, &anAttr, anArgs, environ);
      if (aResult != 0)
      {
        errno = aResult;
        aPid = 0;
      }
    }
    ::posix_spawnattr_destroy(&anAttr);
    ::posix_spawn_file_actions_destroy(&anActions);
    return aPid;
  }
}

bool AssimpReader::readInHelper(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress, std::string& theScene,
                                TCollection_AsciiString& theError, int& theSignal)
{
  theScene.clear();
  theSignal = 0;
  const std::string aProgram = findHelperProgram();
  if (aProgram.empty())
  {
    theError = TCollection_AsciiString("the program ") + AssimpHelper::ProgramName + " was not found beside the application";
    return false;
  }
  const FdCloser aSceneFd{ makeMemoryFile("zelvora_assimp_scene") };
  const FdCloser aTextFd{ makeMemoryFile("zelvora_assimp_text") };
  const pid_t aPid = aSceneFd.Fd >= 0 && aTextFd.Fd >= 0 ? spawnHelper(aProgram, thePath, aSceneFd.Fd, aTextFd.Fd) : 0;
  if (aPid <= 0)
  {
    theError = TCollection_AsciiString("the reading process could not be started: ") + strerror(errno);
    return false;
  }

  // Small files are done within milliseconds: the wait grows from there.
  int aStatus = 0;
  bool isStopped = false;
  int aSleepMs = 1;
  for (;;)
  {
    const pid_t aDone = ::waitpid(aPid, &aStatus, WNOHANG);
    if (aDone == aPid)
      break;
    if (aDone < 0 && errno != EINTR)
    {
      aStatus = -1;
      break;
    }
    if (!isStopped && !theProgress.IsNull() && theProgress->UserBreak())
    {
      ::kill(aPid, SIGKILL);
      isStopped = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(aSleepMs));
    aSleepMs = std::min(aSleepMs * 2, 20);
  }

  theError = readMemoryFile(aTextFd.Fd, 4096).c_str();
  if (isStopped)
  {
    theError = "stopped by the user";
    return false;
  }
  if (aStatus != -1 && WIFSIGNALED(aStatus))
  {
    theSignal = WTERMSIG(aStatus);
    return false;
  }
  if (aStatus == -1 || !WIFEXITED(aStatus) || WEXITSTATUS(aStatus) != AssimpHelper::Exit_Scene)
  {
    if (theError.IsEmpty())
      theError = "no scene was made of the file";
    return false;
  }
  theScene = readMemoryFile(aSceneFd.Fd, std::numeric_limits<size_t>::max());
  if (theScene.empty())
  {
    theError = "no scene was made of the file";
    return false;
  }
  return true;
}

AssimpReader::AssimpReader()
: myNbSkippedElements(0),
  myNbSplitPolygons(0),
  myToSkipEmptyChildren(Standard_True),
  myNbBadMeshRefs(0),
  myNbBadMaterialRefs(0),
  myNodeDepth(0),
  myNbDeepNodes(0)
{
  myCoordSysConverter.SetInputLengthUnit(UnitsTools::UnitsScaleFactor(LengthUnit_M, LengthUnit_M));
  myCoordSysConverter.SetInputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
}

AssimpReader::IfcSchemaStatus AssimpReader::ParseIfcFileSchema(const std::string& theHeader,
                                                               TCollection_AsciiString& theSchema)
{
  theSchema.Clear();
  const size_t aLen = theHeader.size();
  size_t aPos = 0;
  // Walk the tokens, passing over comments and quoted strings, up to
  // FILE_SCHEMA or the end of the header section.
  while (aPos < aLen)
  {
    const char aChar = theHeader[aPos];
    if (aChar == '/' && aPos + 1 < aLen && theHeader[aPos + 1] == '*')
    {
      const size_t anEnd = theHeader.find("*/", aPos + 2);
      if (anEnd == std::string::npos)
        return IfcSchema_Missing;
      aPos = anEnd + 2;
      continue;
    }
    if (aChar == '\'')
    {
      // '' inside a string is a quote
      ++aPos;
      while (aPos < aLen)
      {
        if (theHeader[aPos] == '\'')
        {
          if (aPos + 1 < aLen && theHeader[aPos + 1] == '\'')
          {
            aPos += 2;
            continue;
          }
          break;
        }
        ++aPos;
      }
      ++aPos;
      continue;
    }
    if (!isIdentChar(aChar))
    {
      ++aPos;
      continue;
    }
    const size_t aStart = aPos;
    while (aPos < aLen && isIdentChar(theHeader[aPos]))
      ++aPos;
    TCollection_AsciiString aWord(theHeader.substr(aStart, aPos - aStart).c_str());
    aWord.UpperCase();
    if (aWord == "ENDSEC" || aWord == "DATA")
      return IfcSchema_Missing;
    if (aWord != "FILE_SCHEMA")
      continue;

    // FILE_SCHEMA (('NAME', ...)): the first name counts.
    int aNbParens = 0;
    while (aPos < aLen && (std::isspace((unsigned char)theHeader[aPos]) || theHeader[aPos] == '('))
    {
      aNbParens += theHeader[aPos] == '(' ? 1 : 0;
      ++aPos;
    }
    if (aNbParens != 2 || aPos >= aLen || theHeader[aPos] != '\'')
      return IfcSchema_Missing;
    const size_t aNameStart = ++aPos;
    const size_t aNameEnd = theHeader.find('\'', aNameStart);
    if (aNameEnd == std::string::npos || aNameEnd == aNameStart || aNameEnd - aNameStart > 128)
      return IfcSchema_Missing;
    std::string aName = theHeader.substr(aNameStart, aNameEnd - aNameStart);
    for (const char aNameChar : aName)
    {
      if (!std::isprint((unsigned char)aNameChar))
        return IfcSchema_Missing;
    }
    theSchema = aName.c_str();
    TCollection_AsciiString anUpper = theSchema;
    anUpper.UpperCase();
    // Assimp's IFC loader knows the IFC2X3 entities only; later schemas
    // renamed and restructured them, and IFC4X3 files crash it.
    return anUpper.StartsWith("IFC2X3") ? IfcSchema_Supported : IfcSchema_Unsupported;
  }
  return IfcSchema_Missing;
}

AssimpReader::IfcSchemaStatus AssimpReader::ReadIfcFileSchema(const TCollection_AsciiString& thePath,
                                                              TCollection_AsciiString& theSchema)
{
  theSchema.Clear();
  std::ifstream aFile(thePath.ToCString(), std::ios::binary);
  if (!aFile)
    return IfcSchema_Missing;
  std::string aHeader(size_t(THE_IFC_HEADER_LIMIT), '\0');
  aFile.read(&aHeader[0], THE_IFC_HEADER_LIMIT);
  aHeader.resize(size_t(aFile.gcount()));
  return ParseIfcFileSchema(aHeader, theSchema);
}

void AssimpReader::resetState()
{
  myMaterials = NCollection_Array1<quorvane::handle<XCAFDoc_VisMaterial>>();
  myPointerMap.Clear();
  // Its keys are addresses inside the previous scene, which may be reused.
  myMetadataMap.Clear();
  myNbSkippedElements = 0;
  myNodeDepth = 0;
  myNbDeepNodes = 0;
  myNbSplitPolygons = 0;
  myNonFinite = MeshData_Tools::NonFiniteReport();
  myNbBadMeshRefs = 0;
  myNbBadMaterialRefs = 0;
}

bool AssimpReader::performMesh(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress,
                               const Standard_Boolean theOnlyHeader)
{
  // Assimp takes 8-bit text only.
  if (theOnlyHeader || !checkNotUtf16Text(thePath))
    return false;

  Standard_CLocaleSentry aLocaleSentry;
  resetState();

  // Checked before Assimp sees the file: its IFC loader is not safe on
  // schemas it does not know, and a crash there would end the program.
  if (myFormat == FileFormat_IFC || looksLikeStepFile(thePath))
  {
    TCollection_AsciiString aSchema;
    switch (ReadIfcFileSchema(thePath, aSchema))
    {
      case IfcSchema_Supported: break;
      case IfcSchema_Unsupported:
        Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                            + "' cannot be read:\nIFC schema '" + aSchema
                                            + "' is not supported (only IFC2X3 files can be read)",
                                          Message_Fail);
        return false;
      case IfcSchema_Missing:
        Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                            + "' cannot be read:\nno IFC FILE_SCHEMA found in the file header",
                                          Message_Fail);
        return false;
    }
  }

  // Assimp's parsers crash on some broken files: they run in a helper
  // process, which hands the scene over in Assimp's own binary format.
  std::string aSceneData;
  TCollection_AsciiString anError;
  int aSignal = 0;
  if (!readInHelper(thePath, theProgress, aSceneData, anError, aSignal))
  {
    if (aSignal != 0)
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString("Assimp failed to read ") + thePath + " (signal " + aSignal + ")", Message_Fail);
    else
      Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' cannot be read:\n" + anError,
                                        Message_Fail);
    return false;
  }

  Assimp::Importer anImporter;
  anImporter.SetProgressHandler(new AssimpProgress(theProgress));
  const aiScene* aScene = nullptr;
  const TCollection_AsciiString aHelperWarning = anError;
  try
  {
    aScene = anImporter.ReadFileFromMemory(aSceneData.data(), aSceneData.size(), 0u, "assbin");
    anError = anImporter.GetErrorString();
    if (anError.IsEmpty())
      anError = aHelperWarning;
  }
  catch (const std::exception& theEx)
  {
    aScene = nullptr;
    anError = theEx.what();
  }
  catch (...)
  {
    aScene = nullptr;
    anError = "unknown exception raised by Assimp";
  }

  if (aScene == nullptr || aScene->mRootNode == nullptr)
  {
    if (anError.IsEmpty())
      anError = "no scene was made of the file";
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' cannot be read:\n" + anError,
                                      Message_Fail);
    return false;
  }
  if (!anError.IsEmpty())
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: ") + anError, Message_Warning);

  return ConvertScene(*aScene, thePath);
}

bool AssimpReader::ConvertScene(const aiScene& theScene, const TCollection_AsciiString& thePath)
{
  resetState();
  if (theScene.mRootNode == nullptr)
    return false;

  OSD_Path aFolder(thePath);
  aFolder.SetName("");
  aFolder.SetExtension("");
  aFolder.SystemName(myFolder);

  assimpParseMaterials(theScene, thePath);

  TopoDS_Shape aShape;
  assimpParseSceneNode(aShape, theScene, *theScene.mRootNode);
  if (!aShape.IsNull())
    myRootShapes.Append(aShape);
  reportCounts();

  // Scenes of cameras, lights or beams only would give an empty document
  // without a word; say why nothing is shown.
  if (!hasSurfaceElement(aShape))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                        + "' cannot be read:\nno surface mesh found in the file",
                                      Message_Fail);
    return false;
  }
  return true;
}

void AssimpReader::reportCounts() const
{
  MeshReaderTools::WarnNonFinite("Assimp", myNonFinite);
  if (myNbSplitPolygons > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, ") + myNbSplitPolygons
                                        + " polygon(s) have been split into triangles",
                                      Message_Warning);
  if (myNbSkippedElements > 0)
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Elements containing less then 3 nodes has been skipped (") + myNbSkippedElements + ")",
      Message_Warning);
  if (myNbBadMeshRefs > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, ") + myNbBadMeshRefs
                                        + " node reference(s) to a missing mesh have been skipped",
                                      Message_Warning);
  if (myNbDeepNodes > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, node tree deeper than ")
                                        + THE_MAX_NODE_DEPTH + " levels; " + myNbDeepNodes
                                        + " deeper branch(es) have been skipped",
                                      Message_Warning);
  if (myNbBadMaterialRefs > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, ") + myNbBadMaterialRefs
                                        + " mesh(es) with an undefined material have been skipped",
                                      Message_Warning);
}

bool AssimpReader::isDummyAssimpRootName(const TCollection_AsciiString& theName) const
{
  switch (myFormat)
  {
    case FileFormat_FBX: return theName == "RootNode";
    case FileFormat_BLEND: return theName == "<BlenderRoot>";
    case FileFormat_3DS: return theName == "<3DSRoot>";
    case FileFormat_COLLADA: return theName == "Scene";
    default: return false;
  }
}

bool AssimpReader::isDummyAssimpName(const TCollection_AsciiString& theName) const
{
  return myFormat == FileFormat_IFC && (theName == "$RelAggregates" || theName == "IfcMappedItem");
}

bool AssimpReader::assimpParseSceneNode(TopoDS_Shape& theShape, const aiScene& theScene, const aiNode& theNode)
{
  if (const TopoDS_Shape* aDone = myPointerMap.Seek(&theNode))
  {
    theShape = *aDone;
    return true;
  }

  TCollection_AsciiString aName = toAscii(theNode.mName);
  if (&theNode == theScene.mRootNode ? isDummyAssimpRootName(aName) : isDummyAssimpName(aName))
    aName.Clear();

  TopLoc_Location aLoc;
  const aiMatrix4x4& aMat = theNode.mTransformation;
  if (!isNearIdentity(aMat))
  {
    gp_Trsf aTrsf;
    try
    {
      aTrsf.SetValues(aMat.a1, aMat.a2, aMat.a3, aMat.a4, aMat.b1, aMat.b2, aMat.b3, aMat.b4, aMat.c1, aMat.c2,
                      aMat.c3, aMat.c4);
      myCoordSysConverter.TransformTransformation(aTrsf);
      if (aTrsf.Form() != gp_Identity)
        aLoc = TopLoc_Location(aTrsf);
    }
    catch (const Standard_Failure&)
    {
      // A singular or non-orthogonal matrix: the node stays where it is.
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, node '") + toAscii(theNode.mName)
                                          + "' has an invalid transformation; it is ignored",
                                        Message_Warning);
    }
  }

  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  int aNbAdded = 0;
  TopoDS_Shape aLast;

  NCollection_Sequence<TopoDS_Shape> aChildren;
  assimpParseSceneNodeChildren(aChildren, theScene, theNode);
  for (const TopoDS_Shape& aChild : aChildren)
  {
    aBuilder.Add(aCompound, aChild);
    aLast = aChild;
    ++aNbAdded;
  }

  for (unsigned int aMeshIter = 0; aMeshIter < theNode.mNumMeshes; ++aMeshIter)
  {
    const unsigned int aMeshIndex = theNode.mMeshes != nullptr ? theNode.mMeshes[aMeshIter] : theScene.mNumMeshes;
    if (aMeshIndex >= theScene.mNumMeshes || theScene.mMeshes == nullptr || theScene.mMeshes[aMeshIndex] == nullptr)
    {
      ++myNbBadMeshRefs;
      continue;
    }
    TopoDS_Shape aFace;
    if (assimpParseMesh(aFace, *theScene.mMeshes[aMeshIndex]) && !aFace.IsNull())
    {
      aBuilder.Add(aCompound, aFace);
      aLast = aFace;
      ++aNbAdded;
    }
  }

  theShape = aCompound;
  if (aNbAdded == 1)
  {
    const RWMesh_NodeAttributes* anAttribs = myAttribMap.Seek(aLast);
    if (anAttribs == nullptr || (anAttribs->Name.IsEmpty() && anAttribs->NamedData.IsNull()))
      theShape = aLast;
  }
  bindShapeName(theShape, aLoc, aName, theNode.mMetaData, &theNode);
  return true;
}

bool AssimpReader::assimpParseSceneNodeChildren(NCollection_Sequence<TopoDS_Shape>& theShapes,
                                                const aiScene& theScene, const aiNode& theNode)
{
  if (theNode.mNumChildren == 0 || theNode.mChildren == nullptr)
    return true;

  // Also stops a node list that loops back on itself.
  if (myNodeDepth >= THE_MAX_NODE_DEPTH)
  {
    ++myNbDeepNodes;
    return false;
  }

  ++myNodeDepth;
  for (unsigned int aChildIter = 0; aChildIter < theNode.mNumChildren; ++aChildIter)
  {
    const aiNode* aChild = theNode.mChildren[aChildIter];
    if (aChild == nullptr)
      continue;
    TopoDS_Shape aShape;
    if (!assimpParseSceneNode(aShape, theScene, *aChild) || aShape.IsNull())
      continue;
    if (myToSkipEmptyChildren && !hasFace(aShape))
      continue;
    theShapes.Append(aShape);
  }
  --myNodeDepth;
  return true;
}

bool AssimpReader::assimpParseMesh(TopoDS_Shape& theShape, const aiMesh& theMesh)
{
  if (const TopoDS_Shape* aDone = myPointerMap.Seek(&theMesh))
  {
    theShape = *aDone;
    return !theShape.IsNull();
  }
  if (theMesh.mVertices == nullptr || theMesh.mNumVertices == 0 || theMesh.mNumVertices > unsigned(INT_MAX / 2))
    return false;

  const TCollection_AsciiString aMeshName = toAscii(theMesh.mName);
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial;
  if (!myMaterials.IsEmpty())
  {
    // A bad index would end the whole import; only this mesh is lost.
    if (theMesh.mMaterialIndex >= unsigned(myMaterials.Length()))
    {
      ++myNbBadMaterialRefs;
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, mesh '") + aMeshName
                                          + "' refers to undefined material #" + int(theMesh.mMaterialIndex)
                                          + "; the mesh is skipped",
                                        Message_Warning);
      myPointerMap.Bind(&theMesh, TopoDS_Shape());
      return false;
    }
    aMaterial = myMaterials.Value(myMaterials.Lower() + int(theMesh.mMaterialIndex));
  }

  const int aNbNodes = int(theMesh.mNumVertices);
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  aMesh->myName = aMeshName;
  aMesh->myPositions.SetIncrement(aNbNodes);
  const bool hasPolygons = (theMesh.mPrimitiveTypes & aiPrimitiveType_POLYGON) != 0;
  aMesh->myElements.SetIncrement(hasPolygons ? 256 : int(std::max(1u, std::min(theMesh.mNumFaces, unsigned(INT_MAX / 2)))));

  for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
  {
    const aiVector3D& aVec = theMesh.mVertices[aNodeIter];
    gp_XYZ aPos(aVec.x, aVec.y, aVec.z);
    myCoordSysConverter.TransformPosition(aPos);
    aMesh->myPositions.Append(NCollection_Vec3<float>(float(aPos.X()), float(aPos.Y()), float(aPos.Z())));
  }

  if (theMesh.mNormals != nullptr)
  {
    aMesh->myNormals.SetIncrement(aNbNodes);
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      const aiVector3D& aVec = theMesh.mNormals[aNodeIter];
      Graphic3d_Vec3 aNorm(aVec.x, aVec.y, aVec.z);
      const double aSqLen = double(aNorm.x()) * aNorm.x() + double(aNorm.y()) * aNorm.y()
                          + double(aNorm.z()) * aNorm.z();
      if (std::isnan(aSqLen) || aSqLen <= DBL_MIN)
        aNorm = Graphic3d_Vec3(0.0f, 0.0f, 1.0f);
      else
        myCoordSysConverter.TransformNormal(aNorm);
      aMesh->myNormals.Append(aNorm);
    }
  }

  if (theMesh.mColors[0] != nullptr)
  {
    aMesh->myColors.SetIncrement(aNbNodes);
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      const aiColor4D& aCol = theMesh.mColors[0][aNodeIter];
      aMesh->myColors.Append(
        NCollection_Vec4<unsigned char>(colorByte(aCol.r), colorByte(aCol.g), colorByte(aCol.b), colorByte(aCol.a)));
    }
  }

  if (theMesh.mTextureCoords[0] != nullptr)
  {
    aMesh->myUVs.SetIncrement(aNbNodes);
    for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
    {
      const aiVector3D& aUV = theMesh.mTextureCoords[0][aNodeIter];
      aMesh->myUVs.Append(NCollection_Vec2<float>(aUV.x, aUV.y));
    }
  }

  const auto isValidNode = [aNbNodes](const unsigned int theIndex) { return theIndex < unsigned(aNbNodes); };
  for (unsigned int aFaceIter = 0; theMesh.mFaces != nullptr && aFaceIter < theMesh.mNumFaces; ++aFaceIter)
  {
    const aiFace& aFace = theMesh.mFaces[aFaceIter];
    const unsigned int* anIdx = aFace.mIndices;
    if (aFace.mNumIndices < 3 || anIdx == nullptr)
    {
      ++myNbSkippedElements;
      continue;
    }
    if (aFace.mNumIndices == 3)
    {
      if (isValidNode(anIdx[0]) && isValidNode(anIdx[1]) && isValidNode(anIdx[2]))
        aMesh->myElements.Append(NCollection_Vec4<int>(int(anIdx[0]), int(anIdx[1]), int(anIdx[2]), -1));
      continue;
    }
    if (aFace.mNumIndices == 4)
    {
      if (isValidNode(anIdx[0]) && isValidNode(anIdx[1]) && isValidNode(anIdx[2])
          && (isValidNode(anIdx[3]) || int(anIdx[3]) == -1))
        aMesh->myElements.Append(NCollection_Vec4<int>(int(anIdx[0]), int(anIdx[1]), int(anIdx[2]), int(anIdx[3])));
      continue;
    }

    // The triangulation reads positions by index: a polygon with a bad
    // index is left out, as triangles and quadrangles are.
    bool isValid = aFace.mNumIndices <= unsigned(INT_MAX / 2);
    for (unsigned int anIter = 0; isValid && anIter < aFace.mNumIndices; ++anIter)
      isValid = isValidNode(anIdx[anIter]);
    if (!isValid)
      continue;
    NCollection_Array1<int> aPolygon(1, int(aFace.mNumIndices));
    for (unsigned int anIter = 0; anIter < aFace.mNumIndices; ++anIter)
      aPolygon.SetValue(int(anIter) + 1, int(anIdx[anIter]));
    MeshData_Tools::TriangulatePolygon(*aMesh, aPolygon);
    ++myNbSplitPolygons;
  }

  const MeshData_Tools::NonFiniteReport aNonFinite = MeshData_Tools::RemoveNonFiniteNodes(*aMesh);
  myNonFinite.NbNodes += aNonFinite.NbNodes;
  myNonFinite.NbElements += aNonFinite.NbElements;
  myNonFinite.NbAttributes += aNonFinite.NbAttributes;
  TopoDS_Shape aFace = MeshData_Data::MakeFace(aMesh);
  if (!aMaterial.IsNull())
  {
    RWMesh_NodeAttributes anAttribs;
    anAttribs.RawName = aMeshName;
    anAttribs.Style.SetMaterial(aMaterial);
    myAttribMap.Bind(aFace.Located(TopLoc_Location()), anAttribs);
  }
  bindShapeName(aFace, TopLoc_Location(), aMeshName, nullptr, &theMesh);
  theShape = aFace;
  return true;
}

void AssimpReader::bindShapeName(TopoDS_Shape& theShape, const TopLoc_Location& theLocation,
                                 const TCollection_AsciiString& theName, const aiMetadata* theMetadata,
                                 const void* theKey)
{
  if (theShape.IsNull())
    return;
  if (!theLocation.IsIdentity())
    theShape.Move(theLocation);

  RWMesh_NodeAttributes anAttribs;
  if (theShape.ShapeType() == TopAbs_FACE)
  {
    if (const RWMesh_NodeAttributes* aFaceAttribs = myAttribMap.Seek(theShape.Located(TopLoc_Location())))
      anAttribs = *aFaceAttribs;
  }
  anAttribs.Name = theName;
  anAttribs.RawName = theName;

  if (anAttribs.NamedData.IsNull() && theMetadata != nullptr && theMetadata->mNumProperties > 0
      && theMetadata->mKeys != nullptr && theMetadata->mValues != nullptr)
  {
    if (const quorvane::handle<TDataStd_NamedData>* aKnown = myMetadataMap.Seek(theMetadata))
      anAttribs.NamedData = *aKnown;
    else
    {
      anAttribs.NamedData = makeNamedData(*theMetadata);
      myMetadataMap.Bind(theMetadata, anAttribs.NamedData);
    }
  }

  myAttribMap.Bind(theShape, anAttribs);
  myPointerMap.Bind(theKey, theShape);
}
