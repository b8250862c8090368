// Reads one file with Assimp for AssimpReader, in a process of its own:
// Assimp's parsers are not hardened, and a crash here costs the read only.
// The protocol is in AssimpHelper.h.

#include <assimp/AssimpHelper.h>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
  bool writeAll(const int theFd, const void* theData, size_t theSize)
  {
    const char* aPos = static_cast<const char*>(theData);
    while (theSize > 0)
    {
      const ssize_t aDone = ::write(theFd, aPos, theSize);
      if (aDone < 0 && errno == EINTR)
        continue;
      if (aDone <= 0)
        return false;
      aPos += aDone;
      theSize -= size_t(aDone);
    }
    return true;
  }

  int finish(const int theCode, const std::string& theText)
  {
    writeAll(AssimpHelper::TextFd, theText.data(), theText.size());
    return theCode;
  }

  int readAndHandOver(const char* thePath)
  {
    Assimp::Importer anImporter;
    // Without this, a file with no mesh (cameras only, say) gets a made-up
    // mesh of its node hierarchy that is not in the file.
    anImporter.SetPropertyBool(AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
    const aiScene* aScene = anImporter.ReadFile(thePath, 0u);
    const std::string aText = anImporter.GetErrorString();
    if (aScene == nullptr || aScene->mRootNode == nullptr)
      return finish(AssimpHelper::Exit_NoScene, aText);

    Assimp::Exporter anExporter;
    const aiExportDataBlob* aBlob = anExporter.ExportToBlob(aScene, "assbin");
    if (aBlob == nullptr || aBlob->data == nullptr)
      return finish(AssimpHelper::Exit_ExportFailed, anExporter.GetErrorString());
    if (!writeAll(AssimpHelper::SceneFd, aBlob->data, aBlob->size))
      return finish(AssimpHelper::Exit_WriteFailed, std::string("the scene could not be handed over: ") + strerror(errno));
    // A warning of a scene that was made.
    return finish(AssimpHelper::Exit_Scene, aText);
  }
}

int main(int theArgc, char** theArgv)
{
  if (theArgc != 3)
    return AssimpHelper::Exit_Usage;

  // Never outlive the reader: a killed application leaves no helper behind.
  // The reader may have died before this line, so its pid is checked too.
  const long aParent = std::strtol(theArgv[1], nullptr, 10);
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || aParent <= 0 || long(::getppid()) != aParent)
    return AssimpHelper::Exit_ParentGone;

  // A crash in a parser must not leave a core file behind.
  const struct rlimit aNoCore = { 0, 0 };
  ::setrlimit(RLIMIT_CORE, &aNoCore);

  try
  {
    return readAndHandOver(theArgv[2]);
  }
  catch (const std::exception& theEx)
  {
    return finish(AssimpHelper::Exit_NoScene, theEx.what());
  }
  catch (...)
  {
    return finish(AssimpHelper::Exit_NoScene, "unknown exception raised by Assimp");
  }
}
