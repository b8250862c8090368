#ifndef TDF_TagSource_HeaderFile
#define TDF_TagSource_HeaderFile

#include <TDF_Attribute.hxx>

//! Hands out child tags of its label that are never given twice, even after
//! the children holding them were emptied.
class TDF_TagSource : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDF_TagSource, TDF_Attribute)
public:
  static const Standard_GUID& GetID();
  //! Finds or adds the tag source of theLabel.
  static quorvane::handle<TDF_TagSource> Set(const TDF_Label& theLabel);
  //! A new child of theLabel with a tag never given before by its tag source.
  static TDF_Label NewChild(const TDF_Label& theLabel);

  TDF_TagSource() : myTag(0) {}

  //! The next tag: above the last one given and above every existing child tag.
  Standard_Integer NewTag();
  TDF_Label NewChild();
  Standard_Integer Get() const { return myTag; }
  void Set(const Standard_Integer theTag);

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDF_TagSource(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  Standard_Integer myTag;
};

#endif
