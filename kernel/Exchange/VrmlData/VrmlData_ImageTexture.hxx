#ifndef VrmlData_ImageTexture_HeaderFile
#define VrmlData_ImageTexture_HeaderFile

#include <NCollection_Sequence.hxx>
#include <VrmlData_Node.hxx>

//! The ImageTexture node: its URLs as written, and the first of them that
//! names a regular file inside the scene's folder.
class VrmlData_ImageTexture : public VrmlData_Node
{
  QRV_DEFINE_RTTI(VrmlData_ImageTexture, VrmlData_Node)
public:
  VrmlData_ImageTexture() : VrmlData_Node("ImageTexture"), myRepeatS(Standard_True), myRepeatT(Standard_True) {}

  const NCollection_Sequence<TCollection_AsciiString>& URLs() const { return myURLs; }
  NCollection_Sequence<TCollection_AsciiString>& ChangeURLs() { return myURLs; }

  //! Resolved file of the texture; empty when no URL was usable.
  const TCollection_AsciiString& TexturePath() const { return myTexturePath; }
  void SetTexturePath(const TCollection_AsciiString& thePath) { myTexturePath = thePath; }

  Standard_Boolean RepeatS() const { return myRepeatS; }
  Standard_Boolean RepeatT() const { return myRepeatT; }
  void SetRepeat(const Standard_Boolean theRepeatS, const Standard_Boolean theRepeatT)
  {
    myRepeatS = theRepeatS;
    myRepeatT = theRepeatT;
  }

private:
  NCollection_Sequence<TCollection_AsciiString> myURLs;
  TCollection_AsciiString myTexturePath;
  Standard_Boolean myRepeatS;
  Standard_Boolean myRepeatT;
};

#endif
