// The command line's picture against its conversion, on the same input: a
// binary STL of the 2,000,000-triangle torus of TorusSoup.h (1,000,000
// distinct corners), made once in a temporary folder, drawn into a 640x480
// PNG and converted to PLY by the built zelvora, each run three times in a
// child process. Wall time and peak resident memory (the child's maxrss) side
// by side, with the bound the picture must keep: the conversion's peak plus
// one copy of the drawn vertex (positions and normals, 24 bytes per corner)
// and index (12 bytes per triangle) arrays plus 2 x width x height x scale^2
// x 4 bytes of pixels at the render scale (2). The same two runs on a
// one-triangle STL measure what drawing costs before any model: Qt, the
// OpenGL driver and its compiled programs (the one-triangle picture's peak
// less its conversion's peak and its pixels); the second bound adds it.
//
// Usage: batch_image_memory_bench
#include "ChildRun.h"
#include "TorusSoup.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  const int THE_WIDTH = 640;
  const int THE_HEIGHT = 480;
  const double THE_SCALE = 2.0;
  const int THE_RUNS = 3;

  //! The soup as a binary STL at thePath.
  bool writeStl(const std::string& thePath)
  {
    const std::vector<NCollection_Vec3<float>>& aSoup = TorusSoup::Corners();
    std::ofstream aFile(thePath, std::ios::binary);
    char aHeader[80] = "torus soup";
    aFile.write(aHeader, sizeof(aHeader));
    const uint32_t aNbTris = uint32_t(aSoup.size() / 3);
    aFile.write(reinterpret_cast<const char*>(&aNbTris), 4);
    for (size_t aTri = 0; aTri < aNbTris; ++aTri)
    {
      const float aNormal[3] = {0.0f, 0.0f, 0.0f};
      aFile.write(reinterpret_cast<const char*>(aNormal), sizeof(aNormal));
      for (size_t k = 0; k < 3; ++k)
        aFile.write(reinterpret_cast<const char*>(aSoup[aTri * 3 + k].GetData()), 12);
      const uint16_t anAttr = 0;
      aFile.write(reinterpret_cast<const char*>(&anAttr), 2);
    }
    return bool(aFile);
  }

  //! zelvora run with theArgs in a child, best of THE_RUNS (in MiB).
  ChildRun::Figures bestOf(const std::vector<std::string>& theArgs)
  {
    return ChildRun::BestOf(ChildRun::Program(ZELVORA_EXE, theArgs, {{"QT_QPA_PLATFORM", "offscreen"}}), THE_RUNS);
  }
} // namespace

int main()
{
  char aTemplate[] = "/tmp/batch_image_memory_XXXXXX";
  if (::mkdtemp(aTemplate) == nullptr)
    return 1;
  const std::string aDir = aTemplate;
  const std::string aStl = aDir + "/torus.stl", aPng = aDir + "/torus.png", aPly = aDir + "/torus.ply";
  const std::string aTriStl = aDir + "/triangle.stl", aTriPng = aDir + "/triangle.png",
                    aTriPly = aDir + "/triangle.ply";
  // the soup is made in a child of its own: the children measured below are
  // forked from this process, and a fork's resident pages count in its peak
  const pid_t aWriter = ::fork();
  if (aWriter == 0)
    ::_exit(writeStl(aStl) ? 0 : 1);
  int aWriterStatus = 1;
  if (aWriter < 0 || ::waitpid(aWriter, &aWriterStatus, 0) != aWriter || !WIFEXITED(aWriterStatus)
      || WEXITSTATUS(aWriterStatus) != 0)
  {
    std::fprintf(stderr, "cannot write %s\n", aStl.c_str());
    return 1;
  }
  {
    std::ofstream aTri(aTriStl);
    aTri << "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
            "endloop\nendfacet\nendsolid t\n";
  }

  const ChildRun::Figures aConversion = bestOf({"--batch", "-i", aStl, "-o", aPly});
  const ChildRun::Figures anImage = bestOf({"--batch", "-i", aStl, "-o", aPng, "--width", std::to_string(THE_WIDTH),
                                     "--height", std::to_string(THE_HEIGHT)});
  const ChildRun::Figures aTriConversion = bestOf({"--batch", "-i", aTriStl, "-o", aTriPly});
  const ChildRun::Figures aTriImage = bestOf({"--batch", "-i", aTriStl, "-o", aTriPng, "--width",
                                       std::to_string(THE_WIDTH), "--height", std::to_string(THE_HEIGHT)});

  const double aNbCorners = double(TorusSoup::THE_NB_U) * TorusSoup::THE_NB_V;
  const double aNbTris = 2.0 * TorusSoup::THE_NB_U * TorusSoup::THE_NB_V;
  const double anArraysMiB = (aNbCorners * 24.0 + aNbTris * 12.0) / 1048576.0;
  const double aPixelsMiB = 2.0 * THE_WIDTH * THE_HEIGHT * THE_SCALE * THE_SCALE * 4.0 / 1048576.0;
  const double aBound = aConversion.PeakMiB() + anArraysMiB + aPixelsMiB;
  const double aStackMiB = std::max(0.0, aTriImage.PeakMiB() - aTriConversion.PeakMiB() - aPixelsMiB);

  std::printf("batch_image_memory_bench: %.0f triangles, best of %d runs\n", aNbTris, THE_RUNS);
  std::printf("| run | exit | time | peak memory |\n|---|---|---|---|\n");
  std::printf("| to PLY | %d | %.2f s | %.0f MiB |\n", aConversion.ExitCode, aConversion.Seconds, aConversion.PeakMiB());
  std::printf("| to PNG %dx%d | %d | %.2f s | %.0f MiB |\n", THE_WIDTH, THE_HEIGHT, anImage.ExitCode, anImage.Seconds,
              anImage.PeakMiB());
  std::printf("| one triangle to PLY | %d | %.2f s | %.1f MiB |\n", aTriConversion.ExitCode, aTriConversion.Seconds,
              aTriConversion.PeakMiB());
  std::printf("| one triangle to PNG %dx%d | %d | %.2f s | %.1f MiB |\n", THE_WIDTH, THE_HEIGHT, aTriImage.ExitCode,
              aTriImage.Seconds, aTriImage.PeakMiB());
  std::printf("bound: %.1f + %.1f (arrays) + %.1f (pixels) = %.1f MiB: %s\n", aConversion.PeakMiB(), anArraysMiB,
              aPixelsMiB, aBound, anImage.PeakMiB() <= aBound ? "met" : "NOT met");
  std::printf("bound with what drawing costs before any model (%.1f MiB): %.1f MiB: %s\n", aStackMiB,
              aBound + aStackMiB, anImage.PeakMiB() <= aBound + aStackMiB ? "met" : "NOT met");
  for (const std::string& aFile : {aStl, aPng, aPly, aTriStl, aTriPng, aTriPly})
    std::remove(aFile.c_str());
  ::rmdir(aDir.c_str());
  return 0;
}
