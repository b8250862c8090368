#ifndef TNaming_NamedShape_HeaderFile
#define TNaming_NamedShape_HeaderFile

#include <TDF_Attribute.hxx>
#include <TNaming_Evolution.hxx>
#include <TopoDS_Shape.hxx>

#include <utility>
#include <vector>

//! The shapes of a label: pairs of an old and a new shape recorded by a
//! TNaming_Builder with one evolution, and a version counted up by every
//! builder that refills it. Shapes are shared, not copied, by backups and copies.
class TNaming_NamedShape : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TNaming_NamedShape, TDF_Attribute)
public:
  typedef std::pair<TopoDS_Shape, TopoDS_Shape> ShapePair; //!< (old, new)

  static const Standard_GUID& GetID();

  TNaming_NamedShape() : myEvolution(TNaming_PRIMITIVE), myVersion(0) {}

  Standard_Boolean IsEmpty() const { return myPairs.empty(); }
  //! The new shape, or a compound of the new shapes when there are several;
  //! null when there is none.
  TopoDS_Shape Get() const;
  TNaming_Evolution Evolution() const { return myEvolution; }
  Standard_Integer Version() const { return myVersion; }
  void SetVersion(const Standard_Integer theVersion);
  //! Removes every pair (with undo).
  void Clear();

  //! The recorded pairs, in order.
  const std::vector<ShapePair>& Pairs() const { return myPairs; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TNaming_NamedShape(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  friend class TNaming_Builder;

  TNaming_Evolution      myEvolution;
  Standard_Integer       myVersion;
  std::vector<ShapePair> myPairs;
};

#endif
