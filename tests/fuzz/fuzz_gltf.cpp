// Reads any bytes as a GLB file and as a glTF (JSON) file: the reader must
// fail cleanly or succeed, never crash, hang or throw.
#include "Fuzz_Tools.hxx"

#include <gltf/GltfReader.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
  void readAs(const std::uint8_t* theData, const std::size_t theSize, const char* theExtension)
  {
    // the model lies alone in a folder of its own: relative URIs of the input
    // resolve there, and nothing outside it may be opened
    static const std::string THE_FOLDER = [] {
      const std::string aFolder = "/tmp/fuzz_gltf_" + std::to_string(::getpid());
      ::mkdir(aFolder.c_str(), 0700);
      return aFolder;
    }();
    const std::string aPath = THE_FOLDER + "/model" + theExtension;
    {
      std::ofstream aFile(aPath, std::ios::binary | std::ios::trunc);
      aFile.write(reinterpret_cast<const char*>(theData), std::streamsize(theSize));
    }
    // the program's own primitive decoding, behind the kernel's parser
    quorvane::handle<GltfReader::CafReader> aReader = new GltfReader::CafReader();
    aReader->SetMemoryLimitMiB(256);
    aReader->SetParallel(true);
    aReader->performMesh(aPath.c_str(), nullptr, Standard_False);
    std::remove(aPath.c_str());
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  readAs(theData, theSize, ".glb");
  readAs(theData, theSize, ".gltf");
  return 0;
}
