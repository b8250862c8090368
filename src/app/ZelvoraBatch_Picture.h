#ifndef ZelvoraBatch_Picture_HeaderFile
#define ZelvoraBatch_Picture_HeaderFile

#include <Bnd_Box.hxx>

#include <cstdint>

//! Limits of the command line's pictures: the memory their pixels take, and
//! the scenes the single-precision drawing can show.
namespace ZelvoraBatch_Picture
{
  //! Coordinates beyond this magnitude are refused: the drawing squares
  //! positions in single precision (lengths, lighting), which overflows past it.
  const double THE_MAX_COORDINATE = 1.0e18;

  //! The smallest side of a fitted scene, relative to its largest coordinate
  //! magnitude: below it single precision cannot tell the scene's points apart.
  const double THE_MIN_RELATIVE_EXTENT = 1.0e-5;

  //! The smallest side of a fitted scene at the origin (one point there, say).
  const double THE_MIN_ABSOLUTE_EXTENT = 1.0e-12;

  //! Bytes the pixels of one theWidth x theHeight picture drawn at theScale
  //! hold at once: colour and depth (4 bytes each) of the scene's frame and
  //! of its top layers' frame at the scale, the picture-sized frame the dump
  //! reads (colour and depth), the pixels read back and the encoder's copy.
  double PixelBytes(int theWidth, int theHeight, double theScale);

  //! Bytes this process can still be given: the memory the system reports
  //! available, within what the address-space limit leaves. Negative when
  //! neither is known.
  double AvailableBytes();

  //! The render scale to draw with: theScale when the pixels fit in
  //! theAvailable bytes (negative: unknown, anything fits), else the largest
  //! scale from 1 that fits; 0 when even scale 1 does not.
  double FittingScale(int theWidth, int theHeight, double theScale, double theAvailable);

  //! True when every coordinate of theBox is finite and within THE_MAX_COORDINATE.
  bool IsDrawable(const Bnd_Box& theBox);

  //! theBox grown about its centre so that each side reaches the minimum
  //! extent (THE_MIN_RELATIVE_EXTENT of its largest coordinate magnitude,
  //! at least THE_MIN_ABSOLUTE_EXTENT); a void box stays void.
  Bnd_Box FittedBox(const Bnd_Box& theBox);
}

#endif
