#ifndef Image_PixMap_HeaderFile
#define Image_PixMap_HeaderFile

#include <Image_Format.hxx>
#include <NCollection_Buffer.hxx>
#include <Quantity_ColorRGBA.hxx>

//! A raster image: a block of pixels of one Image_Format, either owned
//! (InitTrash, InitZero, InitCopy) or wrapped from caller memory (InitWrapper).
//!
//! Rows are addressed from the top of the picture: Row(0) is the top row
//! whatever the memory order. IsTopDown() tells that memory order: true when
//! the top row comes first in memory (the usual file order), false when the
//! bottom row does (the usual texture upload order). The flag survives
//! Clear() and the Init methods, so a caller may set it before filling.
class Image_PixMap : public Standard_Transient
{
public:
  //! Bytes taken by one pixel of theFormat (0 for Image_Format_UNKNOWN).
  static Standard_Size SizePixelBytes(const Image_Format theFormat);

  //! The format's name: "Gray", "RGBA", ... or "UNKNOWN".
  static Standard_CString ImageFormatToString(const Image_Format theFormat);

  //! True on a big-endian machine.
  static bool IsBigEndianHost();

  //! Exchanges the red and blue channels of every pixel (RGB <-> BGR orders,
  //! 8-bit or float). The format is left as it is: the caller renames it.
  //! False, with nothing changed, for formats without both channels.
  static bool SwapRgbaBgra(Image_PixMap& theImage);

  //! Reverses the row order of the pixels in memory (the top-down flag is
  //! left as it is). False for an empty image.
  static bool FlipY(Image_PixMap& theImage);

  //! Allocator of owned pixel memory (16-byte aligned).
  static const quorvane::handle<NCollection_BaseAllocator>& DefaultAllocator();

  //! The colour of one raw pixel of theFormat. 8-bit channels are read as
  //! sRGB and turned into linear values when theToLinearize is set; float
  //! channels are taken as they are. Gray gives a grey opaque colour, Alpha
  //! a white colour of that alpha, formats without alpha are opaque.
  static Quantity_ColorRGBA ColorFromRawPixel(const Standard_Byte* theRawValue,
                                              const Image_Format theFormat,
                                              const bool theToLinearize = false);

  //! Writes theColor into one raw pixel of theFormat; with theToDeLinearize
  //! 8-bit channels receive the sRGB encoding of the linear colour. A gray
  //! pixel gets the luma of the colour; unused channels are set to 255.
  static void ColorToRawPixel(Standard_Byte* theRawValue,
                              const Image_Format theFormat,
                              const Quantity_ColorRGBA& theColor,
                              const bool theToDeLinearize = false);

public:
  //! An empty image (format UNKNOWN, top-down).
  Image_PixMap();
  ~Image_PixMap() override;

  Image_PixMap(const Image_PixMap&) = delete;
  Image_PixMap& operator=(const Image_PixMap&) = delete;

  Image_Format Format() const { return myImgFormat; }

  //! Renames the pixel layout without touching the pixels. Raises
  //! Standard_ProgramError when theFormat has another pixel size.
  void SetFormat(const Image_Format theFormat);

  //! True when there are no pixels.
  bool IsEmpty() const { return myDataPtr == nullptr; }

  Standard_Size SizeX() const { return mySizeX; }
  Standard_Size SizeY() const { return mySizeY; }
  Standard_Size Width() const { return mySizeX; }
  Standard_Size Height() const { return mySizeY; }
  //! Width / height (0 for an empty image).
  Standard_Real Ratio() const { return mySizeY > 0 ? Standard_Real(mySizeX) / Standard_Real(mySizeY) : 0.0; }

  Standard_Size SizePixelBytes() const { return SizePixelBytes(myImgFormat); }
  Standard_Size SizeRowBytes() const { return mySizeRowBytes; }
  //! Padding bytes at the end of each row.
  Standard_Size RowExtraBytes() const { return mySizeRowBytes - mySizeX * SizePixelBytes(); }
  //! The largest power of two (up to 16) that divides the row size: the row
  //! alignment a graphic driver may assume.
  Standard_Size MaxRowAligmentBytes() const;
  //! Bytes of the whole pixel block.
  Standard_Size SizeBytes() const { return mySizeRowBytes * mySizeY; }

  bool IsTopDown() const { return myIsTopDown; }
  void SetTopDown(const bool theIsTopDown) { myIsTopDown = theIsTopDown; }

  //! The pixel block in memory order.
  const Standard_Byte* Data() const { return myDataPtr; }
  Standard_Byte* ChangeData() { return myDataPtr; }

  //! Row theRow counted from the top of the picture (0 .. SizeY() - 1).
  const Standard_Byte* Row(const Standard_Size theRow) const { return myDataPtr + rowOffset(theRow); }
  Standard_Byte* ChangeRow(const Standard_Size theRow) { return myDataPtr + rowOffset(theRow); }

  const Standard_Byte* RawValue(const Standard_Size theRow, const Standard_Size theCol) const
  {
    return Row(theRow) + theCol * SizePixelBytes();
  }
  Standard_Byte* ChangeRawValue(const Standard_Size theRow, const Standard_Size theCol)
  {
    return ChangeRow(theRow) + theCol * SizePixelBytes();
  }

  //! The pixel at (theRow, theCol) seen as a T; the caller picks a T that
  //! matches the format (Standard_Byte, NCollection_Vec4<Standard_Byte>, float ...).
  template <typename T> const T& Value(const Standard_Size theRow, const Standard_Size theCol) const
  {
    return *reinterpret_cast<const T*>(RawValue(theRow, theCol));
  }
  template <typename T> T& ChangeValue(const Standard_Size theRow, const Standard_Size theCol)
  {
    return *reinterpret_cast<T*>(ChangeRawValue(theRow, theCol));
  }

  //! Colour of the pixel in column theX and row theY (from the top); see
  //! ColorFromRawPixel. Outside the image: transparent black.
  Quantity_ColorRGBA PixelColor(const Standard_Integer theX, const Standard_Integer theY,
                                const bool theToLinearize = false) const;

  //! Sets the pixel in column theX and row theY (from the top); see
  //! ColorToRawPixel. Outside the image nothing happens.
  void SetPixelColor(const Standard_Integer theX, const Standard_Integer theY,
                     const Quantity_ColorRGBA& theColor, const bool theToDeLinearize = false);
  void SetPixelColor(const Standard_Integer theX, const Standard_Integer theY,
                     const Quantity_Color& theColor, const bool theToDeLinearize = false)
  {
    SetPixelColor(theX, theY, Quantity_ColorRGBA(theColor, 1.0f), theToDeLinearize);
  }

  //! Wraps theDataPtr (not copied, not freed) as an image of theFormat,
  //! after the virtual Clear() (a subclass keeping the owner of the wrapped
  //! memory takes it after this call);
  //! theSizeRowBytes 0 means rows without padding. False, leaving the image
  //! empty, for a null pointer, a zero size, an unknown format or a row size
  //! below one row of pixels.
  virtual bool InitWrapper(const Image_Format theFormat, Standard_Byte* theDataPtr,
                           const Standard_Size theSizeX, const Standard_Size theSizeY,
                           const Standard_Size theSizeRowBytes = 0);

  //! Clear(), then allocates an image of undefined pixels; theSizeRowBytes below one row
  //! of pixels is raised to it. False, leaving the image empty, for a zero
  //! size, an unknown format, a size that overflows memory arithmetic or a
  //! failed allocation.
  virtual bool InitTrash(const Image_Format theFormat,
                         const Standard_Size theSizeX, const Standard_Size theSizeY,
                         const Standard_Size theSizeRowBytes = 0);

  //! InitTrash, then every byte set to theValue.
  bool InitZero(const Image_Format theFormat,
                const Standard_Size theSizeX, const Standard_Size theSizeY,
                const Standard_Size theSizeRowBytes = 0, const Standard_Byte theValue = 0);

  //! A copy of the picture of theCopy (format, size, row size) in memory of
  //! the virtual InitTrash(); rows keep this image's memory order. False for
  //! an empty source, the image itself, or an allocation of another layout.
  //! False for an empty source or the image itself.
  virtual bool InitCopy(const Image_PixMap& theCopy);

  //! Releases the pixels; the image becomes empty with format UNKNOWN.
  virtual void Clear();

  QRV_DEFINE_RTTI(Image_PixMap, Standard_Transient)

protected:
  //! Row size for an image of theFormat and size, from theSizeRowBytes (0:
  //! no padding); a row size below one row of pixels is raised to it when
  //! theToRaise is set. 0 for an impossible or unaddressable image.
  static Standard_Size checkedRowBytes(const Image_Format theFormat,
                                       const Standard_Size theSizeX, const Standard_Size theSizeY,
                                       const Standard_Size theSizeRowBytes, const bool theToRaise);

  //! Takes theDataPtr as the pixel block of the given layout; returns true.
  bool setLayout(const Image_Format theFormat, Standard_Byte* theDataPtr,
                 const Standard_Size theSizeX, const Standard_Size theSizeY,
                 const Standard_Size theSizeRowBytes);

  Standard_Size rowOffset(const Standard_Size theRow) const
  {
    return (myIsTopDown ? theRow : mySizeY - 1 - theRow) * mySizeRowBytes;
  }

protected:
  quorvane::handle<NCollection_Buffer> myBuffer; //!< owner of the pixels; null for a wrapper
  Standard_Byte* myDataPtr;
  Standard_Size mySizeX;
  Standard_Size mySizeY;
  Standard_Size mySizeRowBytes;
  Image_Format myImgFormat;
  bool myIsTopDown;
};

#endif
