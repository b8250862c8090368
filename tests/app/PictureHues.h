// Colours of the pictures that the program draws, told apart whatever the
// lighting: for tests that look for a model's colours in a picture.
#ifndef PictureHues_HeaderFile
#define PictureHues_HeaderFile

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace PictureHues
{
  //! Colours told apart in pictures of the fixtures, lit or not.
  enum class Hue
  {
    Red,
    Green,
    Blue,
    Yellow,
    Other
  };

  //! The hue's name in gtest's messages.
  inline void PrintTo(const Hue theHue, std::ostream* theStream)
  {
    static const char* const THE_NAMES[] = {"red", "green", "blue", "yellow", "other"};
    *theStream << THE_NAMES[int(theHue)];
  }

  inline Hue hueOf(const QRgb thePixel)
  {
    const int aRed = qRed(thePixel), aGreen = qGreen(thePixel), aBlue = qBlue(thePixel);
    if (std::max({aRed, aGreen, aBlue}) < 60)
      return Hue::Other;
    if (aRed > 2 * std::max(aGreen, aBlue))
      return Hue::Red;
    if (aGreen > 2 * std::max(aRed, aBlue))
      return Hue::Green;
    if (aBlue > 2 * std::max(aRed, aGreen))
      return Hue::Blue;
    if (std::min(aRed, aGreen) > 2 * aBlue && std::abs(aRed - aGreen) < std::max(aRed, aGreen) / 3)
      return Hue::Yellow;
    return Hue::Other;
  }

  //! Whether (theX, theY) of a picture of theImage's size lies in the corner
  //! of the view cube (lower right) or of the watermark (lower left).
  inline bool isOverlay(const QImage& theImage, const int theX, const int theY)
  {
    // the cube and its trihedron keep their size in pixels whatever the picture's size and render scale
    const bool isCube = theX > theImage.width() - 170 && theY > theImage.height() - 170;
    // the watermark grows with the picture
    const bool isMark = theX < std::max(110, theImage.width() / 4) && theY > theImage.height() - std::max(45, theImage.height() / 10);
    return isCube || isMark;
  }

  //! Pixels of theImage, less the view cube's and the watermark's corners,
  //! whose channel theChannel (0 red, 1 green, 2 blue) stands 30 above both
  //! others: tinted, if pale.
  inline int countTinted(const QImage& theImage, const int theChannel)
  {
    int aCount = 0;
    for (int aY = 0; aY < theImage.height(); ++aY)
      for (int aX = 0; aX < theImage.width(); ++aX)
      {
        if (isOverlay(theImage, aX, aY))
          continue;
        const QRgb aPixel = theImage.pixel(aX, aY);
        const int aChannels[3] = {qRed(aPixel), qGreen(aPixel), qBlue(aPixel)};
        aCount += aChannels[theChannel] > std::max(aChannels[(theChannel + 1) % 3], aChannels[(theChannel + 2) % 3]) + 30;
      }
    return aCount;
  }
} // namespace PictureHues

#endif
