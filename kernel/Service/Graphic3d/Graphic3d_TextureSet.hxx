#ifndef Graphic3d_TextureSet_HeaderFile
#define Graphic3d_TextureSet_HeaderFile

#include <Graphic3d_TextureMap.hxx>
#include <NCollection_Array1.hxx>

//! A fixed-size list of textures (indexes 0 .. Size() - 1), the textures of
//! one material; each is bound to the unit of its parameters. Slots may be null.
class Graphic3d_TextureSet : public Standard_Transient
{
public:
  //! Walks the slots in order.
  class Iterator : public NCollection_Array1<quorvane::handle<Graphic3d_TextureMap>>::Iterator
  {
  public:
    Iterator() {}
    explicit Iterator(const quorvane::handle<Graphic3d_TextureSet>& theSet)
    {
      if (!theSet.IsNull())
        NCollection_Array1<quorvane::handle<Graphic3d_TextureMap>>::Iterator::Init(theSet->myTextures);
    }
  };

  //! An empty set.
  Graphic3d_TextureSet() : myTextures(0, -1) {}

  //! theNbTextures null slots; raises Standard_RangeError when negative.
  explicit Graphic3d_TextureSet(const Standard_Integer theNbTextures) : myTextures(0, theNbTextures - 1) {}

  //! A set of one texture.
  explicit Graphic3d_TextureSet(const quorvane::handle<Graphic3d_TextureMap>& theTexture) : myTextures(0, 0)
  {
    myTextures.ChangeFirst() = theTexture;
  }

  bool IsEmpty() const { return myTextures.IsEmpty(); }
  Standard_Integer Size() const { return myTextures.Length(); }
  Standard_Integer Lower() const { return 0; }
  Standard_Integer Upper() const { return myTextures.Upper(); }

  //! The first slot; raises Standard_OutOfRange on an empty set.
  const quorvane::handle<Graphic3d_TextureMap>& First() const { return myTextures.First(); }
  quorvane::handle<Graphic3d_TextureMap>& ChangeFirst() { return myTextures.ChangeFirst(); }
  void SetFirst(const quorvane::handle<Graphic3d_TextureMap>& theTexture) { myTextures.ChangeFirst() = theTexture; }

  //! Slot theIndex; raises Standard_OutOfRange outside 0 .. Size() - 1.
  const quorvane::handle<Graphic3d_TextureMap>& Value(const Standard_Integer theIndex) const { return myTextures.Value(theIndex); }
  void SetValue(const Standard_Integer theIndex, const quorvane::handle<Graphic3d_TextureMap>& theTexture)
  {
    myTextures.SetValue(theIndex, theTexture);
  }

  QRV_DEFINE_RTTI(Graphic3d_TextureSet, Standard_Transient)

private:
  NCollection_Array1<quorvane::handle<Graphic3d_TextureMap>> myTextures;
};

#endif
