// Converts a mesh file with the program's own readers and writers, for the
// comparison with other tools in compare_assimp.sh:
//   mesh_convert INPUT.{stl,off,pts} OUTPUT.{stl,off,obj,ply}
//   mesh_convert --torus OUTPUT.{stl,off,obj,ply}   (the generated 2,000,000-triangle torus)
// Prints the reading and writing times and the peak resident memory.
#include "MeshIoBenchTools.h"

#include <obj/ObjWriter.h>
#include <off/OffReader.h>
#include <off/OffWriter.h>
#include <pts/PtsReader.h>
#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <AIS_InteractiveContext.hxx>
#include <ply/PlyWriter.h>

#include <Message.hxx>
#include <OSD_Timer.hxx>

#include <cstring>
#include <string>

namespace
{
  std::string extensionOf(const std::string& thePath)
  {
    const size_t aDot = thePath.find_last_of('.');
    std::string anExt = aDot == std::string::npos ? std::string() : thePath.substr(aDot + 1);
    for (char& aChar : anExt)
      aChar = char(std::tolower((unsigned char)aChar));
    return anExt;
  }

  quorvane::handle<ZelImportMesh> newReader(const std::string& theExt)
  {
    StlReader::StaticInit();
    OffReader::StaticInit();
    PtsReader::StaticInit();
    if (theExt == "stl")
      return new StlReader();
    if (theExt == "off")
      return new OffReader();
    if (theExt == "pts")
      return new PtsReader();
    return quorvane::handle<ZelImportMesh>();
  }

  template <class TheWriter>
  quorvane::handle<ZelExport> make(const quorvane::handle<ZelDocument>& theDoc)
  {
    TheWriter::StaticInit();
    return new TheWriter(theDoc, quorvane::handle<AIS_InteractiveContext>(), FileFormat(0), ZelExport::PartsFilter_All);
  }

  quorvane::handle<ZelExport> newWriter(const std::string& theExt, const quorvane::handle<ZelDocument>& theDoc)
  {
    if (theExt == "stl")
      return make<StlWriter>(theDoc);
    if (theExt == "off")
      return make<OffWriter>(theDoc);
    if (theExt == "obj")
      return make<ObjWriter>(theDoc);
    if (theExt == "ply")
      return make<PlyWriter>(theDoc);
    return quorvane::handle<ZelExport>();
  }
}

int main(int theArgc, char** theArgv)
{
  if (theArgc != 3)
  {
    std::fprintf(stderr, "usage: %s INPUT.{stl,off,pts} OUTPUT.{stl,off,obj,ply}\n", theArgv[0]);
    return 2;
  }
  if (std::strcmp(theArgv[1], "--torus") == 0)
  {
    quorvane::handle<ZelExport> aWriter = newWriter(extensionOf(theArgv[2]), MeshIoBench::TorusDocument());
    return !aWriter.IsNull() && aWriter->Perform(theArgv[2], nullptr) ? 0 : 1;
  }
  quorvane::handle<ZelImportMesh> aReader = newReader(extensionOf(theArgv[1]));
  if (aReader.IsNull())
  {
    std::fprintf(stderr, "no reader for %s\n", theArgv[1]);
    return 2;
  }
  OSD_Timer aTimer;
  aTimer.Start();
  if (!aReader->Perform(theArgv[1]))
  {
    std::fprintf(stderr, "reading %s failed\n", theArgv[1]);
    return 1;
  }
  const double aReadTime = aTimer.ElapsedTime();
  quorvane::handle<ZelExport> aWriter = newWriter(extensionOf(theArgv[2]), aReader->ZelDoc());
  if (aWriter.IsNull())
  {
    std::fprintf(stderr, "no writer for %s\n", theArgv[2]);
    return 2;
  }
  aTimer.Reset();
  aTimer.Start();
  if (!aWriter->Perform(theArgv[2], nullptr))
  {
    std::fprintf(stderr, "writing %s failed\n", theArgv[2]);
    return 1;
  }
  std::printf("read %.3f s, write %.3f s, peak %.0f MiB\n", aReadTime, aTimer.ElapsedTime(), MeshIoBench::PeakMiB());
  return 0;
}
