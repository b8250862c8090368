#ifndef Graphic3d_SequenceOfHClipPlane_HeaderFile
#define Graphic3d_SequenceOfHClipPlane_HeaderFile

#include <Graphic3d_ClipPlane.hxx>
#include <NCollection_Sequence.hxx>

//! An ordered set of clipping planes (each at most once), shared by handle.
//! The planes of an object are added to the view's planes, unless the
//! object's sequence overrides the global ones (then only its own apply).
class Graphic3d_SequenceOfHClipPlane : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_SequenceOfHClipPlane, Standard_Transient)
public:
  typedef NCollection_Sequence<quorvane::handle<Graphic3d_ClipPlane>>::Iterator Iterator;

  Graphic3d_SequenceOfHClipPlane() : myToOverrideGlobal(Standard_False) {}

  //! True when these planes replace the view's planes for the object.
  Standard_Boolean ToOverrideGlobal() const { return myToOverrideGlobal; }
  void SetOverrideGlobal(Standard_Boolean theToOverride) { myToOverrideGlobal = theToOverride; }

  Standard_Boolean IsEmpty() const { return myItems.IsEmpty(); }
  Standard_Integer Size() const { return myItems.Size(); }
  Standard_Integer Length() const { return myItems.Length(); }

  const quorvane::handle<Graphic3d_ClipPlane>& First() const { return myItems.First(); }
  const quorvane::handle<Graphic3d_ClipPlane>& Value(Standard_Integer theIndex) const { return myItems.Value(theIndex); }

  Standard_Boolean Contains(const quorvane::handle<Graphic3d_ClipPlane>& thePlane) const
  {
    for (Iterator anIter(myItems); anIter.More(); anIter.Next())
    {
      if (anIter.Value() == thePlane)
        return Standard_True;
    }
    return Standard_False;
  }

  //! Appends a plane; false when it is null or already present.
  Standard_Boolean Append(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
  {
    if (thePlane.IsNull() || Contains(thePlane))
      return Standard_False;
    myItems.Append(thePlane);
    return Standard_True;
  }

  //! Removes a plane; false when it was not present.
  Standard_Boolean Remove(const quorvane::handle<Graphic3d_ClipPlane>& thePlane)
  {
    for (Iterator anIter(myItems); anIter.More(); anIter.Next())
    {
      if (anIter.Value() == thePlane)
      {
        myItems.Remove(anIter);
        return Standard_True;
      }
    }
    return Standard_False;
  }

  //! Removes the plane at the iterator, which then points at the next one.
  void Remove(Iterator& theIter) { myItems.Remove(theIter); }

  void Clear() { myItems.Clear(); }

  const NCollection_Sequence<quorvane::handle<Graphic3d_ClipPlane>>& Planes() const { return myItems; }

private:
  NCollection_Sequence<quorvane::handle<Graphic3d_ClipPlane>> myItems;
  Standard_Boolean myToOverrideGlobal;
};

#endif
