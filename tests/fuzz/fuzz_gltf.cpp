// Reads any bytes as a GLB file and as a glTF (JSON) file: the reader must
// fail cleanly or succeed, never crash, hang or throw.
#include "Fuzz_Tools.hxx"

#include <RWGltf_CafReader.hxx>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
  class FuzzReader : public RWGltf_CafReader
  {
  public:
    using RWGltf_CafReader::performMesh;
  };

  void readAs(const std::uint8_t* theData, const std::size_t theSize, const char* theExtension)
  {
    // the model's folder is the temporary folder: relative URIs of the input
    // resolve there, and nothing outside it is opened
    const std::string aPath = "/tmp/fuzz_gltf_" + std::to_string(::getpid()) + theExtension;
    {
      std::ofstream aFile(aPath, std::ios::binary | std::ios::trunc);
      aFile.write(reinterpret_cast<const char*>(theData), std::streamsize(theSize));
    }
    quorvane::handle<FuzzReader> aReader = new FuzzReader();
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
