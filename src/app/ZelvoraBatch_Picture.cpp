#include "ZelvoraBatch_Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
  //! The "MemAvailable" line of /proc/meminfo in bytes, negative when absent.
  double systemAvailableBytes()
  {
    std::ifstream aFile("/proc/meminfo");
    std::string aKey;
    double aValue = 0.0;
    std::string aUnit;
    while (aFile >> aKey >> aValue >> aUnit)
    {
      if (aKey == "MemAvailable:")
        return aValue * 1024.0;
    }
    return -1.0;
  }

  //! What the address-space limit leaves beyond the process's current size, negative without a limit.
  double addressSpaceLeft()
  {
    rlimit aLimit;
    if (::getrlimit(RLIMIT_AS, &aLimit) != 0 || aLimit.rlim_cur == RLIM_INFINITY)
      return -1.0;
    std::ifstream aStatm("/proc/self/statm");
    double aPages = 0.0;
    if (!(aStatm >> aPages))
      return -1.0;
    const double aUsed = aPages * double(::sysconf(_SC_PAGESIZE));
    return std::max(0.0, double(aLimit.rlim_cur) - aUsed);
  }
} // namespace

namespace ZelvoraBatch_Picture
{
  double PixelBytes(const int theWidth, const int theHeight, const double theScale)
  {
    const double aPixels = double(std::max(theWidth, 0)) * double(std::max(theHeight, 0));
    // 2 frames x 8 bytes at the scale, a picture-sized frame (8 bytes), the
    // pixels read back (4) and the encoder's image (4)
    return aPixels * (16.0 * theScale * theScale + 16.0);
  }

  double AvailableBytes()
  {
    const double aSystem = systemAvailableBytes();
    const double anAddress = addressSpaceLeft();
    if (aSystem < 0.0)
      return anAddress;
    return anAddress < 0.0 ? aSystem : std::min(aSystem, anAddress);
  }

  double FittingScale(const int theWidth, const int theHeight, const double theScale, const double theAvailable)
  {
    if (theAvailable < 0.0 || PixelBytes(theWidth, theHeight, theScale) <= theAvailable)
      return theScale;
    const double aPixels = double(std::max(theWidth, 1)) * double(std::max(theHeight, 1));
    // the largest s with PixelBytes(s) within theAvailable, rounded down to a tenth
    const double aSquare = (theAvailable / aPixels - 16.0) / 16.0;
    if (aSquare < 1.0)
      return 0.0;
    return std::max(1.0, std::floor(std::sqrt(aSquare) * 10.0) / 10.0);
  }

  bool IsDrawable(const Bnd_Box& theBox)
  {
    if (theBox.IsVoid())
      return true;
    double aMin[3], aMax[3];
    theBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      // NaN fails both comparisons
      if (!(std::abs(aMin[anAxis]) <= THE_MAX_COORDINATE) || !(std::abs(aMax[anAxis]) <= THE_MAX_COORDINATE))
        return false;
    }
    return true;
  }

  Bnd_Box FittedBox(const Bnd_Box& theBox)
  {
    if (theBox.IsVoid())
      return theBox;
    double aMin[3], aMax[3];
    theBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    double aMagnitude = 0.0;
    for (int anAxis = 0; anAxis < 3; ++anAxis)
      aMagnitude = std::max({aMagnitude, std::abs(aMin[anAxis]), std::abs(aMax[anAxis])});
    const double anExtent = std::max(THE_MIN_RELATIVE_EXTENT * aMagnitude, THE_MIN_ABSOLUTE_EXTENT);
    Bnd_Box aFitted;
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      if (aMax[anAxis] - aMin[anAxis] < anExtent)
      {
        const double aMiddle = 0.5 * (aMin[anAxis] + aMax[anAxis]);
        aMin[anAxis] = aMiddle - 0.5 * anExtent;
        aMax[anAxis] = aMiddle + 0.5 * anExtent;
      }
    }
    aFitted.Update(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    return aFitted;
  }
}
