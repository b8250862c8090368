#ifndef Interface_InterfaceModel_HeaderFile
#define Interface_InterfaceModel_HeaderFile

#include <Interface_Check.hxx>
#include <Interface_EntityIndex.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GTool.hxx>
#include <Message_Messenger.hxx>
#include <NCollection_DataMap.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>

#include <vector>

class Interface_CheckIterator;
class Interface_GeneralLib;
class Interface_ReportEntity;

//! The content of one exchange file in memory: its entities, numbered from
//! 1 in the order they were added, its header (in subclasses) and the
//! checks made while reading or analysing it.
//!
//! Checks are kept per entity as report entities, in two sets: syntactic
//! (what reading found) and semantic (what an analysis found). A report may
//! also carry a new content for its entity (an entity that had to be read
//! in another form). The model-wide checks are its global checks.
//!
//! Each norm derives its model and defines the header operations
//! (ClearHeader, GetFromAnother, NewEmptyModel, DumpHeader) and the labels
//! of its entities (PrintLabel, StringLabel).
class Interface_InterfaceModel : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_InterfaceModel, Standard_Transient)
public:
  ~Interface_InterfaceModel() override;

  //! Clears everything: entities, reports and checks, labels, header.
  virtual void Clear();
  //! Clears the entities, their reports, categories and the global checks.
  virtual void ClearEntities();
  //! Clears what a norm keeps to label entities; nothing by default.
  virtual void ClearLabels() {}
  //! Clears the header.
  virtual void ClearHeader() = 0;

  void SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol);
  virtual quorvane::handle<Interface_Protocol> Protocol() const;
  void SetGTool(const quorvane::handle<Interface_GTool>& theGTool) { myGTool = theGTool; }
  //! The general tool of the model's protocol (made with SetProtocol).
  const quorvane::handle<Interface_GTool>& GTool() const { return myGTool; }

  //! Prepares room for theNbEntities entities (a negative value frees the
  //! unused room).
  virtual void Reservate(const Standard_Integer theNbEntities);

  Standard_Integer NbEntities() const { return myEntities.Extent(); }
  Standard_Boolean Contains(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The number of theEntity (1..NbEntities); 0 when it is not in the model.
  Standard_Integer Number(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The entity of number theNum; Standard_OutOfRange outside 1..NbEntities.
  const quorvane::handle<Standard_Transient>& Value(const Standard_Integer theNum) const;

  //! Number of types of theEntity for its protocol (1 without protocol).
  Standard_Integer NbTypes(const quorvane::handle<Standard_Transient>& theEntity) const;
  quorvane::handle<Standard_Type> Type(const quorvane::handle<Standard_Transient>& theEntity,
                                       const Standard_Integer theNum = 1) const;
  //! The class name of theEntity; without its package prefix unless theComplete.
  Standard_CString TypeName(const quorvane::handle<Standard_Transient>& theEntity,
                            const Standard_Boolean theComplete = Standard_True) const;
  //! A class name without its package prefix (what follows the first "_").
  static Standard_CString ClassName(const Standard_CString theTypeName);

  //! Adds theEntity at the end (nothing when it is null or already there).
  //! A report entity adds its concerned entity and becomes its report.
  virtual void AddEntity(const quorvane::handle<Standard_Transient>& theEntity);

  //! Adds theEntity and what it refers to, depth first, through the
  //! general modules of theProtocol: theLevel 0 without limit, 1 the entity
  //! alone, n down to n levels. Entities already in the model are not
  //! listed again (nor their references) unless theToListAll. Each entity
  //! is visited once per call, so reference cycles end.
  void AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                   const quorvane::handle<Interface_Protocol>& theProtocol,
                   const Standard_Integer theLevel = 0,
                   const Standard_Boolean theToListAll = Standard_False);
  //! The same with the model's protocol (or the active one); AddEntity
  //! alone when there is none.
  void AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                   const Standard_Integer theLevel = 0,
                   const Standard_Boolean theToListAll = Standard_False);
  void AddWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                   const Interface_GeneralLib& theLib,
                   const Standard_Integer theLevel = 0,
                   const Standard_Boolean theToListAll = Standard_False);

  //! Puts theEntity in place of entity theNum; Standard_OutOfRange outside.
  void ReplaceEntity(const Standard_Integer theNum, const quorvane::handle<Standard_Transient>& theEntity);
  //! Moves theCount entities from theOldNum to theNewNum, the others
  //! shifting to make room; false when a range is out of bounds. Reports
  //! and categories follow their entities.
  Standard_Boolean ChangeOrder(const Standard_Integer theOldNum, const Standard_Integer theNewNum,
                               const Standard_Integer theCount = 1);

  //! Replaces the entities by those of theIterator, in its order.
  void GetFromTransfer(const Interface_EntityIterator& theIterator);
  //! Takes the header of theOther (same norm).
  virtual void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) = 0;
  //! A new empty model of the same norm.
  virtual quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const = 0;

  //! Reports (syntactic, or semantic when theSemantic).
  Standard_Boolean IsReportEntity(const Standard_Integer theNum, const Standard_Boolean theSemantic = Standard_False) const;
  quorvane::handle<Interface_ReportEntity> ReportEntity(const Standard_Integer theNum,
                                                        const Standard_Boolean theSemantic = Standard_False) const;
  //! True when entity theNum has a syntactic report with fails.
  Standard_Boolean IsErrorEntity(const Standard_Integer theNum) const;
  //! True when entity theNum has a syntactic report with a new content.
  Standard_Boolean IsRedefinedContent(const Standard_Integer theNum) const;
  //! True when entity theNum is unknown to the norm (its report says so,
  //! or the protocol recognises it as its unknown entity).
  Standard_Boolean IsUnknownEntity(const Standard_Integer theNum) const;
  Standard_Boolean ClearReportEntity(const Standard_Integer theNum);
  //! Sets the report of theNum (0: of the entity the report concerns);
  //! false when that entity is not in the model. A null report clears it.
  Standard_Boolean SetReportEntity(const Standard_Integer theNum, const quorvane::handle<Interface_ReportEntity>& theReport);
  //! Adds a report for the entity it concerns; false when that entity is
  //! not in the model.
  Standard_Boolean AddReportEntity(const quorvane::handle<Interface_ReportEntity>& theReport,
                                   const Standard_Boolean theSemantic = Standard_False);
  //! Records the checks of theChecks as semantic reports (after clearing
  //! the former ones when theToClear).
  void FillSemanticChecks(const Interface_CheckIterator& theChecks, const Standard_Boolean theToClear = Standard_True);
  Standard_Boolean HasSemanticChecks() const { return !mySemReports.IsEmpty(); }
  //! The check of entity theNum (a new empty check when it has none).
  quorvane::handle<Interface_Check> Check(const Standard_Integer theNum, const Standard_Boolean theSyntactic) const;

  //! Model-wide checks (syntactic: reading; otherwise: analysis).
  const quorvane::handle<Interface_Check>& GlobalCheck(const Standard_Boolean theSyntactic = Standard_True) const;
  void SetGlobalCheck(const quorvane::handle<Interface_Check>& theCheck);
  //! Lets the norm add its own checks of the header to theCheck; nothing by default.
  virtual void VerifyCheck(quorvane::handle<Interface_Check>& theCheck) const;

  Standard_Boolean SetCategoryNumber(const Standard_Integer theNum, const Standard_Integer theValue);
  Standard_Integer CategoryNumber(const Standard_Integer theNum) const;

  void FillIterator(Interface_EntityIterator& theIterator) const;
  Interface_EntityIterator Entities() const;
  //! The report entities (syntactic, or semantic).
  Interface_EntityIterator Reports(const Standard_Boolean theSemantic = Standard_False) const;
  //! The new contents of redefined entities.
  Interface_EntityIterator Redefineds() const;

  virtual void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger,
                          const Standard_Integer theLevel = 0) const = 0;
  //! Prints theEntity: theMode 0 its label, 1 its number ("#n"), 2 both.
  void Print(const quorvane::handle<Standard_Transient>& theEntity,
             const quorvane::handle<Message_Messenger>& theMessenger,
             const Standard_Integer theMode = 0) const;
  virtual void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                          const quorvane::handle<Message_Messenger>& theMessenger) const = 0;
  //! What a log shows for theEntity; PrintLabel by default.
  virtual void PrintToLog(const quorvane::handle<Standard_Transient>& theEntity,
                          const quorvane::handle<Message_Messenger>& theMessenger) const;
  virtual quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const = 0;
  //! The first entity after theLastNum whose StringLabel is theLabel (case
  //! ignored unless theIsExact); 0 when none.
  virtual Standard_Integer NextNumberForLabel(const Standard_CString theLabel,
                                              const Standard_Integer theLastNum = 0,
                                              const Standard_Boolean theIsExact = Standard_True) const;

  //! Named template models, process-wide: Template gives a new empty model
  //! of the recorded one's norm.
  static Standard_Boolean HasTemplate(const Standard_CString theName);
  static quorvane::handle<Interface_InterfaceModel> Template(const Standard_CString theName);
  static Standard_Boolean SetTemplate(const Standard_CString theName,
                                      const quorvane::handle<Interface_InterfaceModel>& theModel);
  static quorvane::handle<TColStd_HSequenceOfHAsciiString> ListTemplates();

protected:
  Interface_InterfaceModel();

private:
  typedef NCollection_DataMap<Standard_Integer, quorvane::handle<Interface_ReportEntity>> ReportMap;

  void addWithRefs(const quorvane::handle<Standard_Transient>& theEntity,
                   const Interface_GeneralLib* theLib,
                   const Standard_Integer theLevel,
                   const Standard_Boolean theToListAll);

private:
  Interface_EntityIndex myEntities;
  ReportMap mySynReports;
  ReportMap mySemReports;
  quorvane::handle<Interface_Check> mySynGlobalCheck;
  quorvane::handle<Interface_Check> mySemGlobalCheck;
  std::vector<Standard_Integer> myCategories;
  quorvane::handle<Interface_Protocol> myProtocol;
  quorvane::handle<Interface_GTool> myGTool;
};

#endif
