#ifndef Tavrix_AnnotationGen_HeaderFile
#define Tavrix_AnnotationGen_HeaderFile

#include <Tavrix_AnnotationT.h>
#include <Tavrix_BRepTextManagerGen.h>

//! The base of datums, datum targets and geometric tolerances built as one
//! shape: the frame's glyph faces and border edges and the leader's edges
//! and terminator in one compound. Placing on one shape is left to the
//! constructors of the subclasses.
class Tavrix_AnnotationGen : public Tavrix_AnnotationT<Tavrix_GenShape>
{
  QRV_DEFINE_RTTI(Tavrix_AnnotationGen, Tavrix_GenShape)
public:
  //! The frame and the lines in one compound; a null shape for an invalid
  //! object or when nothing was built.
  TopoDS_Shape BuildShape() override;

protected:
  //! No frame and no lines yet; the text position counts as given.
  explicit Tavrix_AnnotationGen(const TCollection_AsciiString& theName);
  //! theTextBuilder, when there is one, makes the glyphs of this object.
  void useTextBuilder(const quorvane::handle<Tavrix_BRepTextManagerGen>& theTextBuilder);
};

#endif
