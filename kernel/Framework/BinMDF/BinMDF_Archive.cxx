#include <BinMDF_Archive.hxx>

#include <Image_Texture.hxx>
#include <NCollection_BaseAllocator.hxx>
#include <NCollection_Buffer.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
  //! The name of the companion field telling whether an optional value is there.
  std::string presenceName(const char* theName)
  {
    return std::string(theName) + "Set";
  }

  //! A direction from three stored components; false for a null vector.
  Standard_Boolean toDir(const Standard_Real* theXYZ, gp_Dir& theDir)
  {
    const Standard_Real aNorm = std::sqrt(theXYZ[0] * theXYZ[0] + theXYZ[1] * theXYZ[1] + theXYZ[2] * theXYZ[2]);
    if (!(aNorm > gp::Resolution()))
      return Standard_False;
    theDir = gp_Dir(theXYZ[0], theXYZ[1], theXYZ[2]);
    return Standard_True;
  }

  void fromPnt(const gp_Pnt& thePnt, Standard_Real* theXYZ)
  {
    theXYZ[0] = thePnt.X();
    theXYZ[1] = thePnt.Y();
    theXYZ[2] = thePnt.Z();
  }

  void fromDir(const gp_Dir& theDir, Standard_Real* theXYZ)
  {
    theXYZ[0] = theDir.X();
    theXYZ[1] = theDir.Y();
    theXYZ[2] = theDir.Z();
  }

  //! Kinds of stored textures.
  enum TextureKind : int
  {
    TextureKind_File = 0,
    TextureKind_FileRange = 1,
    TextureKind_Buffer = 2
  };

  //! Largest byte offset or length a real holds exactly.
  constexpr Standard_Real THE_MAX_EXACT = 9007199254740992.0;
}

Standard_Boolean BinMDF_Archive::Guid(const char* theName, Standard_GUID& theValue)
{
  char aText[Standard_GUID::THE_TEXT_LENGTH + 1] = {};
  theValue.ToCString(aText);
  TCollection_AsciiString aString(aText);
  if (!Text(theName, aString))
    return Standard_False;
  if (!IsReading())
    return Standard_True;
  if (!Standard_GUID::CheckGUIDFormat(aString.ToCString()))
    return Fail("invalid GUID");
  theValue = Standard_GUID(aString.ToCString());
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Pnt(const char* theName, gp_Pnt& theValue)
{
  Standard_Real aXYZ[3];
  fromPnt(theValue, aXYZ);
  if (!Reals(theName, aXYZ, 3))
    return Standard_False;
  theValue.SetCoord(aXYZ[0], aXYZ[1], aXYZ[2]);
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Dir(const char* theName, gp_Dir& theValue)
{
  Standard_Real aXYZ[3];
  fromDir(theValue, aXYZ);
  if (!Reals(theName, aXYZ, 3))
    return Standard_False;
  return !IsReading() || toDir(aXYZ, theValue) || Fail("null direction");
}

Standard_Boolean BinMDF_Archive::Ax2(const char* theName, gp_Ax2& theValue)
{
  // Origin, main direction, X direction.
  Standard_Real aV[9];
  fromPnt(theValue.Location(), aV);
  fromDir(theValue.Direction(), aV + 3);
  fromDir(theValue.XDirection(), aV + 6);
  if (!Reals(theName, aV, 9))
    return Standard_False;
  if (!IsReading())
    return Standard_True;
  gp_Dir aN, aX;
  if (!toDir(aV + 3, aN) || !toDir(aV + 6, aX))
    return Fail("null direction");
  try
  {
    theValue = gp_Ax2(gp_Pnt(aV[0], aV[1], aV[2]), aN, aX);
  }
  catch (const Standard_Failure&)
  {
    return Fail("parallel axis directions");
  }
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Pln(const char* theName, gp_Pln& theValue)
{
  // Origin, normal, X and Y directions: the Y direction keeps the handedness.
  const gp_Ax3& aPos = theValue.Position();
  Standard_Real aV[12];
  fromPnt(aPos.Location(), aV);
  fromDir(aPos.Direction(), aV + 3);
  fromDir(aPos.XDirection(), aV + 6);
  fromDir(aPos.YDirection(), aV + 9);
  if (!Reals(theName, aV, 12))
    return Standard_False;
  if (!IsReading())
    return Standard_True;
  gp_Dir aN, aX, aY;
  if (!toDir(aV + 3, aN) || !toDir(aV + 6, aX) || !toDir(aV + 9, aY))
    return Fail("null direction");
  try
  {
    gp_Ax3 anAx3(gp_Pnt(aV[0], aV[1], aV[2]), aN, aX);
    if (anAx3.YDirection().Dot(aY) < 0.0)
      anAx3.YReverse();
    theValue = gp_Pln(anAx3);
  }
  catch (const Standard_Failure&)
  {
    return Fail("parallel axis directions");
  }
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Color(const char* theName, Quantity_Color& theValue)
{
  Standard_ShortReal aRgb[3] = {theValue.Rgb().r(), theValue.Rgb().g(), theValue.Rgb().b()};
  if (!Floats(theName, aRgb, 3))
    return Standard_False;
  theValue = Quantity_Color(NCollection_Vec3<float>(aRgb[0], aRgb[1], aRgb[2]));
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Color(const char* theName, Quantity_ColorRGBA& theValue)
{
  const NCollection_Vec3<float>& aRgb = theValue.GetRGB().Rgb();
  Standard_ShortReal aRgba[4] = {aRgb.r(), aRgb.g(), aRgb.b(), theValue.Alpha()};
  if (!Floats(theName, aRgba, 4))
    return Standard_False;
  theValue = Quantity_ColorRGBA(aRgba[0], aRgba[1], aRgba[2], aRgba[3]);
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Text(const char* theName, quorvane::handle<TCollection_HAsciiString>& theValue)
{
  Standard_Boolean hasValue = !theValue.IsNull();
  if (!Flag(presenceName(theName).c_str(), hasValue))
    return Standard_False;
  TCollection_AsciiString aText = hasValue && !theValue.IsNull() ? theValue->String() : TCollection_AsciiString();
  if (hasValue && !Text(theName, aText))
    return Standard_False;
  if (IsReading())
    theValue = hasValue ? new TCollection_HAsciiString(aText) : nullptr;
  return Standard_True;
}

Standard_Boolean BinMDF_Archive::Texture(const char* theName, quorvane::handle<Image_Texture>& theValue)
{
  Standard_Boolean hasValue = !theValue.IsNull();
  if (!Flag(presenceName(theName).c_str(), hasValue))
    return Standard_False;
  if (!hasValue)
  {
    theValue.Nullify();
    return Standard_True;
  }

  Standard_Integer aKind = TextureKind_File;
  TCollection_AsciiString aPath, anId;
  Standard_Real aRange[2] = {0.0, 0.0};
  quorvane::handle<TColStd_HArray1OfByte> aBytes;
  if (!IsReading())
  {
    const quorvane::handle<NCollection_Buffer>& aBuffer = theValue->DataBuffer();
    if (!aBuffer.IsNull())
    {
      aKind = TextureKind_Buffer;
      anId = theValue->TextureId();
      aBytes = new TColStd_HArray1OfByte(1, static_cast<Standard_Integer>(aBuffer->Size()));
      if (aBuffer->Size() != 0)
        std::memcpy(&aBytes->ChangeFirst(), aBuffer->Data(), aBuffer->Size());
    }
    else
    {
      aPath = theValue->FilePath();
      if (theValue->FileOffset() >= 0)
      {
        aKind = TextureKind_FileRange;
        aRange[0] = static_cast<Standard_Real>(theValue->FileOffset());
        aRange[1] = static_cast<Standard_Real>(theValue->FileLength());
      }
    }
  }

  const std::string aPrefix(theName);
  if (!Int((aPrefix + "Kind").c_str(), aKind))
    return Standard_False;
  switch (aKind)
  {
    case TextureKind_File:
      if (!Text((aPrefix + "Path").c_str(), aPath))
        return Standard_False;
      if (IsReading())
        theValue = new Image_Texture(aPath);
      return Standard_True;
    case TextureKind_FileRange:
      if (!Text((aPrefix + "Path").c_str(), aPath) || !Reals((aPrefix + "Range").c_str(), aRange, 2))
        return Standard_False;
      if (IsReading())
      {
        for (const Standard_Real aValue : aRange)
        {
          if (aValue < 0.0 || aValue > THE_MAX_EXACT || aValue != std::floor(aValue))
            return Fail("invalid texture file range");
        }
        theValue = new Image_Texture(aPath, static_cast<int64_t>(aRange[0]), static_cast<int64_t>(aRange[1]));
      }
      return Standard_True;
    case TextureKind_Buffer:
      if (!Text((aPrefix + "Id").c_str(), anId) || !Array((aPrefix + "Data").c_str(), aBytes))
        return Standard_False;
      if (IsReading())
      {
        const Standard_Size aSize = aBytes.IsNull() ? 0 : static_cast<Standard_Size>(aBytes->Length());
        quorvane::handle<NCollection_Buffer> aBuffer =
          new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), aSize);
        if (aSize != 0)
          std::memcpy(aBuffer->ChangeData(), &aBytes->First(), aSize);
        theValue = new Image_Texture(aBuffer, anId);
      }
      return Standard_True;
    default:
      return Fail("unknown texture kind");
  }
}
