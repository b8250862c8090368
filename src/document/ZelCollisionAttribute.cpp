#include <ZelCollisionAttribute.h>

const Standard_GUID& ZelCollisionAttribute::GetID()
{
  static const Standard_GUID THE_ID("209DB61F-1D98-4572-BC03-863BDD30D23F");
  return THE_ID;
}

quorvane::handle<ZelCollisionAttribute> ZelCollisionAttribute::Set(const TDF_Label& theLabel, bool theIsCollision)
{
  quorvane::handle<ZelCollisionAttribute> anAttribute;
  if (!theLabel.FindAttribute(GetID(), anAttribute))
  {
    anAttribute = new ZelCollisionAttribute();
    theLabel.AddAttribute(anAttribute, true);
  }
  anAttribute->Backup();
  anAttribute->myIsCollision = theIsCollision;
  return anAttribute;
}

void ZelCollisionAttribute::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const ZelCollisionAttribute* aWith = dynamic_cast<const ZelCollisionAttribute*>(theWith.get()))
    myIsCollision = aWith->myIsCollision;
}

quorvane::handle<TDF_Attribute> ZelCollisionAttribute::NewEmpty() const
{
  return new ZelCollisionAttribute();
}

void ZelCollisionAttribute::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                                  const quorvane::handle<TDF_RelocationTable>&) const
{
  if (ZelCollisionAttribute* anInto = dynamic_cast<ZelCollisionAttribute*>(theInto.get()))
  {
    anInto->Backup();
    anInto->myIsCollision = myIsCollision;
  }
}
