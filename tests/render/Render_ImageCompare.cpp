#include "Render_ImageCompare.hxx"

#include <Image_AlienPixMap.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace
{
  //! Offsets of red, green and blue in a pixel, and the pixel's size; false for formats that are not 8-bit colour.
  bool channelsOf(const Image_Format theFormat, int theOffsets[3], int& theStride)
  {
    switch (theFormat)
    {
      case Image_Format_RGB: theStride = 3; theOffsets[0] = 0; theOffsets[1] = 1; theOffsets[2] = 2; return true;
      case Image_Format_BGR: theStride = 3; theOffsets[0] = 2; theOffsets[1] = 1; theOffsets[2] = 0; return true;
      case Image_Format_RGB32:
      case Image_Format_RGBA: theStride = 4; theOffsets[0] = 0; theOffsets[1] = 1; theOffsets[2] = 2; return true;
      case Image_Format_BGR32:
      case Image_Format_BGRA: theStride = 4; theOffsets[0] = 2; theOffsets[1] = 1; theOffsets[2] = 0; return true;
      case Image_Format_Gray: theStride = 1; theOffsets[0] = theOffsets[1] = theOffsets[2] = 0; return true;
      default: return false;
    }
  }
}

bool Render_ImageCompare::Result::Matches() const
{
  return IsSameSize && NbPixels > 0 && double(NbDiffering) <= THE_MAX_DIFFERING_SHARE * double(NbPixels);
}

Render_ImageCompare::Result Render_ImageCompare::Compare(const Image_PixMap& theImage, const Image_PixMap& theBaseline,
                                                         Image_PixMap* theDiff, int theReach)
{
  Result aResult;
  int anOffsA[3], anOffsB[3], aStrideA = 0, aStrideB = 0;
  if (theImage.IsEmpty() || theImage.SizeX() != theBaseline.SizeX() || theImage.SizeY() != theBaseline.SizeY()
      || !channelsOf(theImage.Format(), anOffsA, aStrideA) || !channelsOf(theBaseline.Format(), anOffsB, aStrideB))
    return aResult;
  aResult.IsSameSize = true;
  aResult.NbPixels = int(theImage.SizeX() * theImage.SizeY());
  if (theDiff != nullptr)
    theDiff->InitZero(Image_Format_RGB, theImage.SizeX(), theImage.SizeY());
  const int aSizeX = int(theImage.SizeX()), aSizeY = int(theImage.SizeY());
  // largest channel difference between a pixel of the picture and one of the baseline
  auto aDistance = [&](int theX, int theY, int theBaseX, int theBaseY) {
    const Standard_Byte* aPixA = theImage.Row(Standard_Size(theY)) + theX * aStrideA;
    const Standard_Byte* aPixB = theBaseline.Row(Standard_Size(theBaseY)) + theBaseX * aStrideB;
    int aMax = 0;
    for (int aChannel = 0; aChannel < 3; ++aChannel)
      aMax = std::max(aMax, std::abs(int(aPixA[anOffsA[aChannel]]) - int(aPixB[anOffsB[aChannel]])));
    return aMax;
  };
  for (int aY = 0; aY < aSizeY; ++aY)
  {
    for (int aX = 0; aX < aSizeX; ++aX)
    {
      const int aDiff = aDistance(aX, aY, aX, aY);
      aResult.MaxDifference = std::max(aResult.MaxDifference, aDiff);
      bool isDifferent = aDiff > THE_CHANNEL_TOLERANCE;
      for (int aDy = -theReach; isDifferent && aDy <= theReach; ++aDy)
        for (int aDx = -theReach; isDifferent && aDx <= theReach; ++aDx)
        {
          const int aBaseX = aX + aDx, aBaseY = aY + aDy;
          if (aBaseX >= 0 && aBaseY >= 0 && aBaseX < aSizeX && aBaseY < aSizeY)
            isDifferent = aDistance(aX, aY, aBaseX, aBaseY) > THE_CHANNEL_TOLERANCE;
        }
      aResult.NbDiffering += isDifferent ? 1 : 0;
      if (theDiff != nullptr)
      {
        Standard_Byte* anOut = theDiff->ChangeRawValue(Standard_Size(aY), Standard_Size(aX));
        const Standard_Byte* aPixB = theBaseline.Row(Standard_Size(aY)) + aX * aStrideB;
        const int aLum = (int(aPixB[anOffsB[0]]) * 3 + int(aPixB[anOffsB[1]]) * 6 + int(aPixB[anOffsB[2]])) / 30;
        anOut[0] = isDifferent ? 255 : Standard_Byte(aLum);
        anOut[1] = anOut[2] = isDifferent ? 0 : Standard_Byte(aLum);
      }
    }
  }
  return aResult;
}

int Render_ImageCompare::BaselineReach()
{
  const char* aDriver = std::getenv("GALLIUM_DRIVER");
  return aDriver == nullptr || std::string(aDriver) == "llvmpipe" ? 0 : 1;
}

std::string Render_ImageCompare::BaselinePath(const std::string& theName)
{
  return std::string(ZELVORA_TEST_DATA) + "/images/baselines/" + theName + ".png";
}

std::string Render_ImageCompare::OutputFolder()
{
  std::error_code anError;
  const std::filesystem::path anExe = std::filesystem::read_symlink("/proc/self/exe", anError);
  return anError ? std::filesystem::current_path().string() : anExe.parent_path().string();
}

bool Render_ImageCompare::SavePng(const Image_PixMap& theImage, const std::string& thePath)
{
  Image_AlienPixMap aCopy;
  return aCopy.InitCopy(theImage) && aCopy.Save(thePath.c_str());
}

::testing::AssertionResult Render_ImageCompare::MatchesBaseline(const Image_PixMap& theImage, const std::string& theName)
{
  if (const char* aWriteFolder = std::getenv("ZELVORA_RENDER_WRITE"))
  {
    const std::string aPath = std::string(aWriteFolder) + "/" + theName + ".png";
    if (!SavePng(theImage, aPath))
      return ::testing::AssertionFailure() << "cannot write " << aPath;
    return ::testing::AssertionSuccess();
  }

  Image_AlienPixMap aBaseline;
  const std::string aBaselinePath = BaselinePath(theName);
  const bool hasBaseline = std::filesystem::exists(aBaselinePath) && aBaseline.Load(aBaselinePath.c_str());
  Image_PixMap aDiff;
  const Result aResult = hasBaseline ? Compare(theImage, aBaseline, &aDiff, BaselineReach()) : Result();
  if (aResult.Matches())
    return ::testing::AssertionSuccess();

  const std::string anActual = OutputFolder() + "/" + theName + ".actual.png";
  const std::string aDiffPath = OutputFolder() + "/" + theName + ".diff.png";
  SavePng(theImage, anActual);
  std::ostringstream aMessage;
  if (!hasBaseline)
    aMessage << "no baseline " << aBaselinePath << " (scripts/update-render-baselines " << theName << ")";
  else if (!aResult.IsSameSize)
    aMessage << "picture of " << theImage.SizeX() << "x" << theImage.SizeY() << " against a baseline of "
             << aBaseline.SizeX() << "x" << aBaseline.SizeY();
  else
  {
    SavePng(aDiff, aDiffPath);
    aMessage << aResult.NbDiffering << " of " << aResult.NbPixels << " pixels differ from " << aBaselinePath
             << " by more than " << THE_CHANNEL_TOLERANCE << " (largest difference " << aResult.MaxDifference
             << ", reach " << BaselineReach() << "); difference: " << aDiffPath;
  }
  return ::testing::AssertionFailure() << aMessage.str() << "; picture: " << anActual;
}

bool Render_ImageCompare::HasImageMagick()
{
  return std::system("command -v compare > /dev/null 2>&1") == 0;
}

long Render_ImageCompare::ImageMagickCount(const std::string& theA, const std::string& theB, const char* theFuzz)
{
  const std::string aCommand = std::string("compare -metric AE -fuzz ") + theFuzz + " '" + theA + "' '" + theB + "' null: 2>&1";
  std::FILE* aPipe = ::popen(aCommand.c_str(), "r");
  if (aPipe == nullptr)
    return -1;
  char aBuffer[256] = {};
  const bool hasLine = std::fgets(aBuffer, sizeof(aBuffer), aPipe) != nullptr;
  ::pclose(aPipe);
  char* anEnd = nullptr;
  const long aCount = hasLine ? std::strtol(aBuffer, &anEnd, 10) : -1;
  return hasLine && anEnd != aBuffer ? aCount : -1;
}
