#ifndef ActionInfo_HeaderFile
#define ActionInfo_HeaderFile

#include <QObject>

//! Carries the tools' status enumeration into QML ("ActionInfo").
class ActionInfo : public QObject
{
  Q_OBJECT
public:
  enum Status
  {
    None = 0,           //!< every tool's first status
    Activated = 1,      //!< the tool's panel is the active tool
    Running = 2,        //!< kept for tools to come; no tool sets it
    RunningAborted = 3, //!< kept for tools to come; no tool sets it
    Finished = 4,       //!< kept for tools to come; no tool sets it
    Closed = 5          //!< the panel is not the active tool
  };
  Q_ENUM(Status)

  using QObject::QObject;
};

#endif
