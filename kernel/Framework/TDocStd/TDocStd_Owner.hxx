#ifndef TDocStd_Owner_HeaderFile
#define TDocStd_Owner_HeaderFile

#include <TDF_Attribute.hxx>

class TDF_Data;
class TDocStd_Document;

//! Marks the root label of a document's data with the document that owns
//! it, so that any label finds its document. It is not copied with labels.
class TDocStd_Owner : public TDF_Attribute
{
  QRV_DEFINE_RTTI(TDocStd_Owner, TDF_Attribute)
public:
  static const Standard_GUID& GetID();
  //! Marks theData as owned by theDocument.
  static void SetDocument(const quorvane::handle<TDF_Data>& theData, TDocStd_Document* theDocument);
  //! The document owning theData; null when none (or it is gone).
  static quorvane::handle<TDocStd_Document> GetDocument(const quorvane::handle<TDF_Data>& theData);

  TDocStd_Owner() : myDocument(nullptr) {}

  quorvane::handle<TDocStd_Document> GetDocument() const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new TDocStd_Owner(); }
  //! Does nothing: a copy of labels does not change who owns the target.
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;

private:
  //! Not a handle: the document owns its data, which owns this attribute.
  TDocStd_Document* myDocument;
};

#endif
