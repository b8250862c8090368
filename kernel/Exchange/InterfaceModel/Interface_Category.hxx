#ifndef Interface_Category_HeaderFile
#define Interface_Category_HeaderFile

#include <Interface_GTool.hxx>

#include <vector>

class Interface_InterfaceModel;
class Interface_ShareTool;

//! Categories of entities ("Shape", "Drawing", "Structure", "Description",
//! "Auxiliary", "Professional" and those norms add), numbered from 1 in
//! the order they were added; 0 is the unknown category "????".
//!
//! An instance computes the category of entities through the general
//! modules of a protocol (Interface_GeneralModule::CategoryNumber).
class Interface_Category
{
public:
  Interface_Category();
  explicit Interface_Category(const quorvane::handle<Interface_Protocol>& theProtocol);
  explicit Interface_Category(const quorvane::handle<Interface_GTool>& theGTool);

  void SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol);

  //! The category number its module gives theEntity (0 when none).
  Standard_Integer CatNum(const quorvane::handle<Standard_Transient>& theEntity, const Interface_ShareTool& theShares);

  //! Computes the category of every entity of theModel and keeps them.
  void Compute(const quorvane::handle<Interface_InterfaceModel>& theModel, const Interface_ShareTool& theShares);
  //! The category kept for entity theNum (0 outside what Compute saw).
  Standard_Integer Num(const Standard_Integer theNum) const;
  void ClearNums() { myNums.clear(); }

  //! Adds a category (or finds it); returns its number.
  static Standard_Integer AddCategory(const Standard_CString theName);
  static Standard_Integer NbCategories();
  //! The name of category theNum; "????" for 0 and unknown numbers.
  static Standard_CString Name(const Standard_Integer theNum);
  //! The number of category theName; 0 when unknown.
  static Standard_Integer Number(const Standard_CString theName);
  //! Makes sure the basic categories exist (done on first use).
  static void Init();

private:
  quorvane::handle<Interface_GTool> myGTool;
  std::vector<Standard_Integer> myNums;
};

#endif
