#ifndef Interface_CheckTool_HeaderFile
#define Interface_CheckTool_HeaderFile

#include <Interface_CheckIterator.hxx>
#include <Interface_ShareTool.hxx>

//! Gathers the checks of a model: the syntactic ones recorded while
//! reading (reports and global check) and the semantic ones that the
//! general modules compute (CheckCase), with the protocol's global check.
class Interface_CheckTool
{
public:
  explicit Interface_CheckTool(const quorvane::handle<Interface_InterfaceModel>& theModel);
  Interface_CheckTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                      const quorvane::handle<Interface_Protocol>& theProtocol);
  explicit Interface_CheckTool(const quorvane::handle<Interface_HGraph>& theGraph);

  //! The semantic check of theEntity, computed by its module into theCheck.
  void FillCheck(const quorvane::handle<Standard_Transient>& theEntity, quorvane::handle<Interface_Check>& theCheck) const;
  //! The syntactic report of entity theNum merged with its semantic check.
  quorvane::handle<Interface_Check> Check(const Standard_Integer theNum) const;

  //! Global and syntactic checks (what reading found).
  Interface_CheckIterator CheckList() const;
  //! Global and semantic checks (what analysis finds).
  Interface_CheckIterator AnalyseCheckList() const;
  //! Both.
  Interface_CheckIterator CompleteCheckList() const;

private:
  //! Model-wide checks: the two global checks, the norm's own
  //! verification and the protocol's global check.
  quorvane::handle<Interface_Check> globalCheck(const Standard_Boolean theSyntactic,
                                                const Standard_Boolean theSemantic) const;

private:
  Interface_ShareTool myShares;
  Interface_GeneralLib myLib;
  quorvane::handle<Interface_Protocol> myProtocol;
};

#endif
