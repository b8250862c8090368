#ifndef Interface_ReportEntity_HeaderFile
#define Interface_ReportEntity_HeaderFile

#include <Interface_Check.hxx>

//! The report of an entity that reading or analysis found faulty: the
//! check with the messages, the concerned entity and, when the entity had
//! to be read in another form, that new content.
//!
//! A report made on an entity alone stands for an unknown entity: no fail,
//! its content is the entity itself.
class Interface_ReportEntity : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_ReportEntity, Standard_Transient)
public:
  //! Report of an unknown entity: empty check, concerned = content = theUnknown.
  explicit Interface_ReportEntity(const quorvane::handle<Standard_Transient>& theUnknown);
  //! Report of theConcerned with theCheck; no content.
  Interface_ReportEntity(const quorvane::handle<Interface_Check>& theCheck,
                         const quorvane::handle<Standard_Transient>& theConcerned);

  void SetContent(const quorvane::handle<Standard_Transient>& theContent) { myContent = theContent; }

  const quorvane::handle<Interface_Check>& Check() const { return myCheck; }
  quorvane::handle<Interface_Check>& CCheck() { return myCheck; }
  const quorvane::handle<Standard_Transient>& Concerned() const { return myConcerned; }

  Standard_Boolean HasContent() const { return !myContent.IsNull(); }
  //! True when the content differs from the concerned entity.
  Standard_Boolean HasNewContent() const { return !myContent.IsNull() && myContent != myConcerned; }
  const quorvane::handle<Standard_Transient>& Content() const { return myContent; }

  //! True when the check has fails.
  Standard_Boolean IsError() const { return myCheck->HasFailed(); }
  //! True when the report stands for an unknown entity (no fail, the
  //! content is the concerned entity).
  Standard_Boolean IsUnknown() const { return !myCheck->HasFailed() && myContent == myConcerned; }

private:
  quorvane::handle<Interface_Check> myCheck;
  quorvane::handle<Standard_Transient> myConcerned;
  quorvane::handle<Standard_Transient> myContent;
};

#endif
