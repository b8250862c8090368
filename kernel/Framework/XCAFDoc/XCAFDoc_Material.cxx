#include <XCAFDoc_Material.hxx>

const Standard_GUID& XCAFDoc_Material::GetID()
{
  static const Standard_GUID THE_ID("1422CB4F-67C9-4DA6-A30F-7AC4D215FC35");
  return THE_ID;
}

quorvane::handle<XCAFDoc_Material> XCAFDoc_Material::Set(const TDF_Label& theLabel,
                                                        const quorvane::handle<TCollection_HAsciiString>& theName,
                                                        const quorvane::handle<TCollection_HAsciiString>& theDescription,
                                                        const Standard_Real theDensity,
                                                        const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                                        const quorvane::handle<TCollection_HAsciiString>& theDensityValueType)
{
  quorvane::handle<XCAFDoc_Material> aMaterial;
  if (!theLabel.FindAttribute(GetID(), aMaterial))
  {
    aMaterial = new XCAFDoc_Material();
    theLabel.AddAttribute(aMaterial);
  }
  aMaterial->Set(theName, theDescription, theDensity, theDensityName, theDensityValueType);
  return aMaterial;
}

void XCAFDoc_Material::Set(const quorvane::handle<TCollection_HAsciiString>& theName,
                           const quorvane::handle<TCollection_HAsciiString>& theDescription,
                           const Standard_Real theDensity,
                           const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                           const quorvane::handle<TCollection_HAsciiString>& theDensityValueType)
{
  Backup();
  myName = theName;
  myDescription = theDescription;
  myDensity = theDensity;
  myDensName = theDensityName;
  myDensValType = theDensityValueType;
}

void XCAFDoc_Material::Restore(const quorvane::handle<TDF_Attribute>& theWith)
{
  if (const XCAFDoc_Material* aWith = dynamic_cast<const XCAFDoc_Material*>(theWith.get()))
  {
    myName = aWith->myName;
    myDescription = aWith->myDescription;
    myDensity = aWith->myDensity;
    myDensName = aWith->myDensName;
    myDensValType = aWith->myDensValType;
  }
}

void XCAFDoc_Material::Paste(const quorvane::handle<TDF_Attribute>& theInto,
                             const quorvane::handle<TDF_RelocationTable>&) const
{
  if (XCAFDoc_Material* anInto = dynamic_cast<XCAFDoc_Material*>(theInto.get()))
    anInto->Set(myName, myDescription, myDensity, myDensName, myDensValType);
}
