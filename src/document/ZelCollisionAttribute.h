#ifndef ZelCollisionAttribute_HeaderFile
#define ZelCollisionAttribute_HeaderFile

#include <TDF_Attribute.hxx>

//! Marks whether the shape of a label takes part in physics collisions.
class ZelCollisionAttribute : public TDF_Attribute
{
  QRV_DEFINE_RTTI(ZelCollisionAttribute, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! Finds or adds the attribute on theLabel and sets its flag (with undo).
  static quorvane::handle<ZelCollisionAttribute> Set(const TDF_Label& theLabel, bool theIsCollision);

  ZelCollisionAttribute() : myIsCollision(true) {}

  bool IsCollision() const { return myIsCollision; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override;
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  bool myIsCollision;
};

#endif
