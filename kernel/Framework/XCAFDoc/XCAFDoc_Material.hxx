#ifndef XCAFDoc_Material_HeaderFile
#define XCAFDoc_Material_HeaderFile

#include <TCollection_HAsciiString.hxx>
#include <TDF_Attribute.hxx>

//! A physical material: name, description and density (with the name of
//! the density and the type of its value as given by the source file).
class XCAFDoc_Material : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_Material, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! Sets the material on theLabel (created when missing).
  static quorvane::handle<XCAFDoc_Material> Set(const TDF_Label& theLabel,
                                               const quorvane::handle<TCollection_HAsciiString>& theName,
                                               const quorvane::handle<TCollection_HAsciiString>& theDescription,
                                               const Standard_Real theDensity,
                                               const quorvane::handle<TCollection_HAsciiString>& theDensityName,
                                               const quorvane::handle<TCollection_HAsciiString>& theDensityValueType);

  XCAFDoc_Material() : myDensity(0.0) {}

  void Set(const quorvane::handle<TCollection_HAsciiString>& theName,
           const quorvane::handle<TCollection_HAsciiString>& theDescription,
           const Standard_Real theDensity,
           const quorvane::handle<TCollection_HAsciiString>& theDensityName,
           const quorvane::handle<TCollection_HAsciiString>& theDensityValueType);

  const quorvane::handle<TCollection_HAsciiString>& GetName() const { return myName; }
  const quorvane::handle<TCollection_HAsciiString>& GetDescription() const { return myDescription; }
  Standard_Real GetDensity() const { return myDensity; }
  const quorvane::handle<TCollection_HAsciiString>& GetDensName() const { return myDensName; }
  const quorvane::handle<TCollection_HAsciiString>& GetDensValType() const { return myDensValType; }

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_Material(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  quorvane::handle<TCollection_HAsciiString> myName;
  quorvane::handle<TCollection_HAsciiString> myDescription;
  Standard_Real myDensity;
  quorvane::handle<TCollection_HAsciiString> myDensName;
  quorvane::handle<TCollection_HAsciiString> myDensValType;
};

#endif
