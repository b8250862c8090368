#ifndef Zelvora_HeaderFile
#define Zelvora_HeaderFile

#include <BackgroundTask.h>
#include <CmdAppItem.h>
#include <CmdOptionHost.h>
#include <CmdBase.h>
#include <ImportFileInfo.h>
#include <MeshData_ScalarProperty.h>
#include <TaskManager.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <NCollection_Array1.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Vector.hxx>
#include <OSD_Timer.hxx>
#include <Quantity_ColorRGBA.hxx>

#include <QAbstractNativeEventFilter>
#include <QLocale>
#include <QModelIndexList>
#include <QMutex>
#include <QPoint>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class CmdShapeProperties;
class DisplayModel;
class ImportTool;
class QQuickCloseEvent;
class QQuickWindow;
class QScreen;
class TreeModel;

//! Hasher of unsigned keys (key codes): (key & 0x7FFFFFFF) % upper + 1.
struct UnsignedIntHasher
{
  static int HashCode(unsigned theKey, int theUpperBound)
  {
    return int((theKey & 0x7FFFFFFFu) % unsigned(theUpperBound)) + 1;
  }
  static bool IsEqual(unsigned theKey1, unsigned theKey2) { return theKey1 == theKey2; }
};

//! The application item: the QML scene's 3D view (type "Zelvora" of module
//! "Velk" 1.0, object name "zelvora") and the application's controller. It
//! is the viewer; it owns the document, the command table with its hot
//! keys, the task manager and the pending import; the window's render hooks
//! draw the view. One instance per run.
//!
//! Threads: QML calls the invokables on the GUI thread; beforeSync and
//! beforeRender run on the render thread (the latter holds myMutex for the
//! whole frame); tasks run on the task manager's worker, which fills the
//! document and the context without the lock while the render thread draws
//! nothing. Signals emitted on the render thread reach QML queued.
class Zelvora : public QQuickItem,
                public QAbstractNativeEventFilter,
                public VelkViewer,
                public CmdAppItem,
                public CmdOptionHost
{
  Q_OBJECT
  Q_PROPERTY(QString openedFile READ openedFile NOTIFY openedFileChanged)
  Q_PROPERTY(QString openGLInfo READ getOpenGLInfo NOTIFY openGLInfoChanged)
  Q_PROPERTY(bool toShowAdvanced READ toShowAdvancedOptions NOTIFY showAdvancedChanged)
  Q_PROPERTY(bool toShowSplash READ toShowSplash NOTIFY showSplashChanged)
  Q_PROPERTY(QString formatLengthUnit READ FormatLengthUnit NOTIFY formatLengthUnitChanged)
  Q_PROPERTY(bool isEmptySelection READ isEmptySelection NOTIFY isEmptySelectionChanged)
  Q_PROPERTY(bool isModelPartSelected READ isModelPartSelected NOTIFY isModelPartSelectionChanged)
  Q_PROPERTY(ActiveAction activeAction READ activeAction WRITE setActiveAction NOTIFY activeActionChanged)
  Q_PROPERTY(int notePntX READ notePntX WRITE setNotePntX NOTIFY notePositionChanged)
  Q_PROPERTY(int notePntY READ notePntY WRITE setNotePntY NOTIFY notePositionChanged)
  Q_PROPERTY(bool noteState READ noteState WRITE setNoteState NOTIFY noteStateChanged)
  Q_PROPERTY(QString noteComment READ noteComment WRITE setNoteComment NOTIFY noteCommentChanged)
public:
  //! The long-lived commands, by slot of the command table.
  enum CmdId : int
  {
    CmdId_UNKNOWN = -1,
    CmdId_CmdShowHide_Hide = 0,
    CmdId_CmdShowHide_Show = 1,
    CmdId_CmdShowHide_ShowOnly = 2,
    CmdId_CmdShowHide_ShowErased = 3,
    CmdId_CmdShowHide_ShowOrHide = 4,
    CmdId_CmdShowHide_ClearSelection = 5,
    CmdId_CmdDisplayMode_Wireframe = 6,
    CmdId_CmdDisplayMode_LastShaded = 7,
    CmdId_CmdMergeMeshNodes = 8,
    CmdId_CmdMeshDecimation = 9,
    CmdId_CmdDelete = 10,
    CmdId_CmdCopy = 11,
    CmdId_CmdViewCameraAction_FitAll = 12,
    CmdId_CmdViewCameraAction_AxoLeftProj = 13,
    CmdId_CmdViewCameraAction_AxoRightProj = 14,
    CmdId_CmdViewCameraAction_XposProj = 15,
    CmdId_CmdViewCameraAction_YposProj = 16,
    CmdId_CmdViewCameraAction_ZposProj = 17,
    CmdId_CmdViewCameraAction_XnegProj = 18,
    CmdId_CmdViewCameraAction_YnegProj = 19,
    CmdId_CmdViewCameraAction_ZnegProj = 20,
    CmdId_CmdViewCameraAction_Roll90CW = 21,
    CmdId_CmdViewCameraAction_Roll90CCW = 22,
    CmdId_CmdSwitch3dMouseRotation = 23,
    CmdId_CmdSwitchFullscreen = 24,
    CmdId_CmdSwitchFpsMeter = 25,
    CmdId_CmdSwitchMessageLog = 26,
    CmdId_CmdSwitchModelBrowser = 27,
    CmdId_CmdNavigationAction_Interact = 28,
    CmdId_CmdNavModeAction_FirstPerson = 29,
    CmdId_CmdNavModeAction_Flight = 30,
    CmdId_CmdNavModeAction_OrbitActive = 31,
    CmdId_CmdNavModeAction_OrbitPicked = 32,
    CmdId_CmdNavModeAction_Ortho = 33,
    CmdId_CmdNavModeAction_Dynamics = 34,
    CmdId_CmdNavModeAction_DynamicObject = 35,
    CmdId_CmdFileListAction_FileFirst = 36,
    CmdId_CmdFileListAction_FilePrev = 37,
    CmdId_CmdFileListAction_FileNext = 38,
    CmdId_CmdFileListAction_FileLast = 39,
    CmdId_CmdSetAnimationState_Play = 40,
    CmdId_CmdSetAnimationState_Pause = 41,
    CmdId_CmdSetAnimationState_Stop = 42,
    CmdId_CmdSetAnimationState_Record = 43,
    CmdId_CmdSetAnimationState_Clear = 44,
    CmdId_CmdSetAnimationState_Save = 45,
    CmdId_CmdDeleteAnnotation = 46,
    CmdId_CmdShapeProperties_Location = 47,
    CmdId_CmdShapeProperties_Metadata = 48,
    CmdId_CmdShapeProperties_BasicValidation = 49,
    CmdId_CmdShapeProperties_BasicComputed = 50,
    CmdId_CmdShapeProperties_Statistics = 51,
    CmdId_CmdShapeProperties_Materials = 52,
    CmdId_CmdShapeProperties_Quantities = 53,
    CmdId_CmdSaveNote = 54,
    CmdId_NB = 55
  };
  Q_ENUM(CmdId)

  enum MouseSource
  {
    MouseSource_Emulated = 0,     //!< synthesised from touch
    MouseSource_PreciseDevice = 1 //!< a real mouse
  };
  Q_ENUM(MouseSource)

  enum MouseSelection
  {
    MouseSelection_None = 0,
    MouseSelection_Picking = 1,
    MouseSelection_RubberBand = 2,
    MouseSelection_Polygon = 3
  };
  Q_ENUM(MouseSelection)

  enum UiNavigateMode
  {
    UiNavigateMode_Orbit = 0,
    UiNavigateMode_FirstPersonFlight = 1,
    UiNavigateMode_FirstPersonWalk = 2
  };
  Q_ENUM(UiNavigateMode)

  enum ShapeProperties : int
  {
    ShapeProperties_Location = 0,
    ShapeProperties_Metadata = 1,
    ShapeProperties_BasicValidation = 2,
    ShapeProperties_BasicComputed = 3,
    ShapeProperties_Statistics = 4,
    ShapeProperties_Materials = 5,
    ShapeProperties_Quantities = 6
  };
  Q_ENUM(ShapeProperties)

  enum ActiveAction
  {
    ActiveAction_INACTIVE = -1,
    ActiveAction_MeasureDistance = 0,
    ActiveAction_MeasureAngle = 1,
    ActiveAction_MeasureRadius = 2,
    ActiveAction_Note = 3,
    ActiveAction_ObjectTags = 4,
    ActiveAction_ObjectDynamics = 5,
    ActiveAction_ShapeProperties = 6,
    ActiveAction_MaterialEditor = 7,
    ActiveAction_MeshDecimation = 8,
    ActiveAction_AdvancedSection = 9
  };
  Q_ENUM(ActiveAction)

  enum ToolBarSlot
  {
    ToolBarSlot_LeftMajor = 0,
    ToolBarSlot_RightAssembly = 1,
    ToolBarSlot_RightAuxiliary = 2
  };
  Q_ENUM(ToolBarSlot)

  enum UITypeOfPicked
  {
    UITypeOfPicked_UNKNOWN = 0,
    UITypeOfPicked_Part = 1,
    UITypeOfPicked_ViewCube = 2
  };
  Q_ENUM(UITypeOfPicked)

  enum UIActions
  {
    UIActions_None = 0,
    UIActions_TreeSelectionChanged = 1
  };
  Q_ENUM(UIActions)

  //! Modifier flags of key codes.
  enum KeyFlags : unsigned
  {
    KeyFlags_Shift = 256,
    KeyFlags_Ctrl = 512,
    KeyFlags_Alt = 1024,
    KeyFlags_Menu = 2048,
    KeyFlags_Meta = 4096
  };

public:
  // ---- construction and lifetime

  //! Builds the command table and hot keys, reads the GUI switches of the
  //! command line (lower-cased; removed from the argument list) into the
  //! viewer's OpenGL settings and drops the console printers unless
  //! "--cout", sets the resource variables (textures and fonts below
  //! applicationDirPath()/../quorvane/shared when it exists) and empties
  //! the kernel's twelve resource variables, sets the unit system,
  //! declares the exchange options, creates the document ("Error in
  //! creating application" + the failure's text, fail, when the kernel
  //! fails) and starts the task manager. The view is made by the first frame.
  Zelvora();

  //! Stops the task manager (a running task is aborted and waited for),
  //! then releases the members in reverse order.
  ~Zelvora() override;

  //! Resets the viewer side for a new document under myMutex: drag object,
  //! PMI registries, capability flags, document lights, colour scale, the
  //! context's content, unit-dependent scales (physics, cells, minimal
  //! camera distance), propertyTypeChanged("", 0, 1, false, 0, 1), an empty
  //! selection; theToCreateNew also empties the document and the opened
  //! files; the tree model gets an empty root.
  void InitDoc(bool theToCreateNew);

  //! The GUI switches of the command line (compared in lower case) set the
  //! viewer's OpenGL options and are taken out; the rest stays in order as
  //! the argument list. Without "--cout" the console printers of the
  //! default messenger are removed. The constructor applies the
  //! application's arguments.
  void ApplyCommandLine(const QStringList& theArguments);

  //! Called by `main` once the window shows: theStartupTime seconds were
  //! spent before; follows the application's state from now on.
  void InitAppState(double theStartupTime);

  //! The file `main` was asked to open (after a conversion without
  //! "--batch"): the arguments become {"Zelvora", thePath}.
  void SetOpenConvFile(const TCollection_AsciiString& thePath);

  //! Writes "displayMode3" and "mapProperty3" and syncs the settings
  //! (nothing without a settings object).
  void saveSettings();

  //! Five taps within 2 s of the first reveal the advanced option rows
  //! once (revealAdvancedOptions).
  Q_INVOKABLE void unhideAdvancedOptions();
  //! Shows the advanced rows of every options page at once, the first time
  //! only ("Advanced options have been revealed." info and a toast).
  Q_INVOKABLE void revealAdvancedOptions();
  Q_INVOKABLE bool toShowAdvancedOptions() const { return myToShowAdvanced; }
  Q_INVOKABLE bool toShowSplash() const { return myToShowSplash; }

  //! Sets the process variable through the kernel (both texts as UTF-8).
  static void setEnvVelk(const QString& theName, const QString& theValue);

  //! No memory limit on this platform.
  void setMemoryLimit() {}

  //! Asks the window for a frame (when there is one).
  void updateView() override;

  //! Invalidates the view (when it exists) and asks for a frame.
  void invalidateView() override;

  //! Stores the tool and emits activeActionChanged every time; ActiveAction_Note
  //! sets no note mode, as the PMI controller keeps none.
  void setActiveAction(ActiveAction theAction);
  ActiveAction activeAction() const { return myActiveAction; }

  //! Clears (enabling) or sets (disabling) theAction's bits of the reaction mask.
  Q_INVOKABLE void enableReactionOn(UIActions theAction, bool theToEnable);
  Q_INVOKABLE void enableAllReactions() { myDisabledReactions = 0; }

  //! Renames through the rename command (texts as UTF-8), CmdRename.
  Q_INVOKABLE void onRename(QString theProductName, QString theInstanceName, QString theLabelEntry);

  //! Publishes the tree model again under "TreeItemModel".
  void updateTreeHiddenState() override;

  // ---- command table and hot keys

  //! Runs the command of theCmdId: true when its Perform returned 0; an
  //! empty slot logs "Error: Zelvora::zelRunCommand (N) - command
  //! identifier is not accessible!" (trace) and gives false; an id outside
  //! 0..CmdId_NB-1 logs "Internal error: Zelvora::zelRunCommand (N) - command
  //! identifier is out of range!" (fail) and gives false, throwing nothing.
  Q_INVOKABLE bool zelRunCommand(CmdId theCmdId);

  //! Saves the camera path to theFilePath (".anim" added when it lacks it),
  //! as the save command does beside the open model; false when nothing was
  //! written (no path recorded yet, no key, or the file cannot be written).
  Q_INVOKABLE bool saveCameraPath(QString theFilePath);

  //! Asks the next frame to count the scene and report it through
  //! viewerStatsReported as well as to the log.
  Q_INVOKABLE void requestViewerStats();

  //! The first hot key of the command as text ("Ctrl+Shift+A", "Alt+H",
  //! "F"); empty for no key, an empty slot or an id outside 0..CmdId_NB-1.
  Q_INVOKABLE QString zelHotKey(CmdId theCmdId);

  //! The name of a key code without modifiers ("A", "F1", "PageUp", ...);
  //! empty for codes without a name.
  static QString keyName(unsigned theKeyCode);

  //! The command of a slot; null for an empty slot or an id outside 0..CmdId_NB-1.
  quorvane::handle<CmdBase> Command(CmdId theCmdId) const;

  //! The command of theKey in the hot-key map; CmdId_UNKNOWN when unbound.
  CmdId HotKeyCommand(unsigned theKey) const;

  //! The navigation action of theKey; 0 when unbound.
  unsigned NavigationKeyAction(unsigned theKey) const;

  //! Makes a one-shot command of class T with the item and theArgs, runs
  //! it once and drops it.
  template <class T, class... Args>
  void executeCommand(Args&&... theArgs)
  {
    quorvane::handle<T> aCmd = new T(static_cast<CmdAppItem*>(this), std::forward<Args>(theArgs)...);
    aCmd->Perform();
  }

  // ---- input (QML calls these; points in item coordinates)

  Q_INVOKABLE void mouseQmlButtonPressed(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                         QString theMainAction);
  Q_INVOKABLE void mouseQmlButtonReleased(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                          QString theMainAction);
  Q_INVOKABLE void mouseQmlPositionChanged(QPoint thePoint, int theButtons, int theModifiers, MouseSource theFlags,
                                           QString theMainAction, QQuickItem* theTarget);

  //! Rebuilds the controller's gesture map for the main action ("pan",
  //! "zoom", "rubber-band", anything else the default), the navigation mode
  //! and the alternate-rotation option; nothing when none of them changed.
  Q_INVOKABLE void setupMouseGestures(QString theMainAction);

  Q_INVOKABLE void addQmlTouchPoint(int theId, double theX, double theY, bool theClearBefore = false);
  Q_INVOKABLE void removeQmlTouchPoint(int theId, bool theClearSelectPnts = false);
  Q_INVOKABLE void updateQmlTouchPoint(int theId, double theX, double theY);

  //! Wheel zoom at (theX, theY), or at the view centre for (-1, -1).
  Q_INVOKABLE void updateQmlZoom(double theX, double theY, double theDelta);
  Q_INVOKABLE void updateQmlZRotation(double theAngle);

  //! Key handling: hot keys run their command, navigation keys press their
  //! action; true when the key was consumed (false without a window or
  //! for an unmapped key).
  Q_INVOKABLE bool navigationKeyPressed(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat);
  Q_INVOKABLE bool navigationKeyReleased(int theKey, int theModifiers, uint theNativeScanCode, bool theIsAutoRepeat);
  Q_INVOKABLE void navigationKeyPressRelease(int theKey);

  //! The kernel key code of a Qt key (letters 1-26, digits 27-36, F1-F12
  //! 37-48, arrows 49-52, ...; the Russian layout's letters at their
  //! places); 0 when not handled.
  static unsigned navigationKeyFromQt(int theQtKey);

  //! Filters nothing.
  bool nativeEventFilter(const QByteArray& theEventType, void* theMessage, long* theResult) override;

  //! Nothing on this platform.
  void NavigationInteract() {}

  // ---- files

  Q_INVOKABLE void OnFileImport(QString theFilePath, QString theFileType = QString(), bool theToAdd = false);

  //! Starts an import: a busy task manager is reset and the list waits for
  //! its report; the one open, unchanged file gives the toast "This file
  //! has been already opened!"; an unknown type name does nothing; one
  //! image file textures the ground; otherwise a pending ImportTool that the
  //! next frame hands to the task manager.
  Q_INVOKABLE void onFileListImport(QStringList theFilePaths, QString theFileType = QString(),
                                    bool theToAdd = false) override;

  //! Starts an export while idle with a document open: "PNG"/"JPEG" request
  //! a screenshot, "LOG" the message log (both written by the next frame),
  //! other formats an ExportTool; "Export to file <path> has failed -
  //! unknown format!" (fail) for an unknown one.
  Q_INVOKABLE void OnFileExport(QString theFilePath, QString theFileType, bool theIsPart);

  //! Aborts the running task and drops the queue.
  Q_INVOKABLE void OnProgressAbort();

  //! Format names (of the format table) by extension and by content; a
  //! local-file URL is read as its path; "UNKNOWN" when nothing matches.
  Q_INVOKABLE QString FileExtentionType(QString theFilePath);
  Q_INVOKABLE QString FileContentType(QString theFilePath);
  Q_INVOKABLE QString FileUnknownType() { return QStringLiteral("UNKNOWN"); }

  //! The first opened mesh-only format, else the first file's, else "UNKNOWN".
  Q_INVOKABLE QString openedFileFormat();

  //! Path of the first opened file; empty when none.
  Q_INVOKABLE QString openedFile() const override;

  //! The files of the current document.
  const NCollection_Vector<ImportFileInfo>& ImportedFiles() const { return myImportedFiles; }

  //! Pushes the PMI statistics to the visualization options (nothing until they exist).
  void UpdatePmiStats() override;
  //! Shows again, recomputed, the PMI of the kinds shown, when any of
  //! dimensions, tolerances, notes or tags is (after an import, or a new
  //! PMI colour).
  void reshowPmi();
  //! The PMI colour that stands out on the background; the PMI shown again when it changes.
  void updatePmiColor();

  //! An import task has read its content and presents it next: under
  //! myMutex (on the worker, the render thread drawing nothing) the shown
  //! model is set aside, still in the context, and the style and the unit
  //! scales are set for the new content, the old values kept for a way back.
  void beginImportPresentation();
  //! The import task's presentation is over. thePresented, complete, and
  //! theProgress not broken off: it replaces the item's document and the
  //! model set aside leaves the context (the viewer side reset as for
  //! InitDoc); from then until the task's report, an abort request is too
  //! late and ignored. Otherwise (null, or a break): what was presented
  //! leaves the context, and the document, the shown model, the style and
  //! the scales are those from before. True when thePresented went in.
  bool endImportPresentation(const quorvane::handle<ZelDocument>& thePresented,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Only records the wish on this platform.
  Q_INVOKABLE void SetKeepScreenOn(bool theToKeepOn) { myToKeepScreenOn = theToKeepOn; }
  Q_INVOKABLE void SetTaskBarProgress(int thePogress) { (void)thePogress; }

  // ---- selection and manipulation

  //! Picks at thePos (a second tap within the double-click interval fits all instead).
  Q_INVOKABLE void selectQmlInViewer(QPoint thePos, bool theToAdd);
  Q_INVOKABLE void DrawRubberBand(double theAtX, double theAtY, double theToX, double theToY);

  //! Selects the owners covered by theIndexes (path-id prefix), detaches the manipulator.
  void syncSelectionTree2Viewer(const QModelIndexList& theIndexes);

  //! The empty-selection and model-part flags of theIndexes (PMI dimension
  //! and saved-view rows are no model parts); signals for changed flags.
  void updateEmptySelection(const QModelIndexList& theIndexes);

  Q_INVOKABLE void onParentSelection();
  Q_INVOKABLE void clearSelection() override;
  Q_INVOKABLE QStringList getSelectedTreeItemPath(bool theUseInstanceName);
  Q_INVOKABLE bool hasSelectedDimension();
  Q_INVOKABLE bool isManipulatorVisible();
  Q_INVOKABLE void onShowHideManipulator();
  Q_INVOKABLE void setManipulatorVisible(bool theToShow, bool theToAttachBoxCenter);
  Q_INVOKABLE void UpdateDisplayModes(QModelIndexList theList);
  void updatePrsCaps() override;
  void SetPresentationCaps(int theCaps) { SetSceneRaytraceNeeds(theCaps); }

  //! Ignored unless 0 <= theFrom <= theTo <= 1 with mesh data and a colour
  //! scale; inversed gives (1 - to, 1 - from); changes below 1/1280 ignored.
  Q_INVOKABLE void SetColorscaleRange(double theFrom, double theTo, bool theIsInversed);

  //! The properties command of theProperty (CmdId_CmdShapeProperties_*); null: none is registered.
  CmdShapeProperties* getShapePropertiesCmd(ShapeProperties theProperty);
  Q_INVOKABLE bool hasShapeProperties(ShapeProperties theProperty);
  Q_INVOKABLE QStringList getShapeProperties(ShapeProperties theProperty);
  Q_INVOKABLE void setUpdateShapeProperties(ShapeProperties theProperty, bool theToUpdate);

  Q_INVOKABLE void setClipPlaneDraggable(bool theToFrag) { myIsClipPlaneDraggable = theToFrag; }
  Q_INVOKABLE void SetClipPlanePosition(double thePosition);

  //! "DX", "DY", "DZ", "DXDY", "DXDYDZ", "BOX", anything else off; theDir 1
  //! chains the planes and turns the normals; returns the plane position.
  Q_INVOKABLE double SetClipPlaneNormal(QString theNorm, int theDir);
  Q_INVOKABLE void SetClipPlaneHideModel(bool theToHideModel);

  //! The corners of the clipping scene box as two QVector3D (zeros for a void box).
  Q_INVOKABLE QVariantList getSceneMinMax();

  Q_INVOKABLE void openUrl(QUrl theUrl);
  Q_INVOKABLE void sendEMail(QString theAttachedFile) { (void)theAttachedFile; }

  // ---- units, formatting, view settings

  Q_INVOKABLE QString FormatLengthUnit() const;
  Q_INVOKABLE double LengthToGUI(double theLength) const;
  Q_INVOKABLE double LengthFromGUI(double theLength) const;

  //! "+inf"/"-inf" from 1e100 on, else 6 significant digits, a blank and the unit.
  Q_INVOKABLE QString FormatLength(double theLength) const;
  Q_INVOKABLE QString FormatArea(double theArea) const;
  Q_INVOKABLE QString FormatVolume(double theVolume) const;

  //! Six significant digits, general format.
  Q_INVOKABLE QString FormatFloat(double theNumber) const;

  //! Three lengths joined by ", ".
  Q_INVOKABLE QString FormatXYZ(double theX, double theY, double theZ) const;

  //! "RGB(r, g, b)" or "RGBA(r, g, b, a)" (sRGB x 255 truncated) and the
  //! nearest named colour in brackets.
  QString FormatRGBA(const Quantity_ColorRGBA& theColor) const;


  //! Tool-bar margins of the view cube; the view is touched only on change.
  Q_INVOKABLE void setBarShift(ToolBarSlot theSlot, int theShift);
  Q_INVOKABLE void setNavigationMode(UiNavigateMode theNavMode);

  //! 0 rasterization, 1 ray tracing, 2 path tracing; above 2 ignored.
  void setRaytracingRenderMode(int theMode);

  Q_INVOKABLE void SetViewerIsOverlapped(bool theIsOverlapped) { myIsViewerVisible = !theIsOverlapped; }
  Q_INVOKABLE void SkipIncUpdate(bool theIsSkip) { myToSkipIncUpdate = theIsSkip; }
  Q_INVOKABLE void setOrientationLock(bool theToLock, bool theIsPortrait) { (void)theToLock; (void)theIsPortrait; }
  Q_INVOKABLE QString GetBuildDate() const { return QStringLiteral("2020-01-01"); }
  Q_INVOKABLE QString GetArchString() const { return QStringLiteral("x86_64"); }
  Q_INVOKABLE QString GetVelkVersion() const { return QStringLiteral("7.4.1.dev"); }
  Q_INVOKABLE QString getOpenGLInfo() const;
  Q_INVOKABLE bool isEmptySelection() const { return myIsEmptySelection; }
  Q_INVOKABLE bool isModelPartSelected() const { return myIsModelPartSelected; }
  Q_INVOKABLE bool isViewCubeDetected() const { return myDetectedType == UITypeOfPicked_ViewCube; }

  //! The view controller's walk speed in metres per second.
  Q_INVOKABLE double walkSpeed() const;

  // ---- note properties

  int notePntX() const { return myNotePnt[0]; }
  int notePntY() const { return myNotePnt[1]; }
  bool noteState() const { return myNoteState; }
  QString noteComment() const { return myNoteComment; }
  void setNotePntX(int theValue);
  void setNotePntY(int theValue);
  void setNoteState(bool theState);
  void setNoteComment(const QString& theComment);

  // ---- what the commands see (CmdAppItem)

  QMutex& ItemMutex() override { return myMutex; }
  VelkViewer* ItemViewer() override { return this; }
  QQuickItem* ItemQuick() override { return this; }
  const quorvane::handle<ZelDocument>& ItemDocument() const override { return myDoc; }
  TreeModel* ItemTreeModel() const override { return myTreeModel; }
  DisplayModel* ItemDisplayModel() const override { return myDisplayModel; }
  void createPresentations(TreeItem* theParent,
                           NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& theOwners,
                           const NCollection_Sequence<TDF_Label>& theLabels) override;
  void emitDisplayModesChanged(const QModelIndexList& theDisplayModes) override { Q_EMIT displayModesChanged(theDisplayModes); }
  void emitPropertyTypeChanged(const QString& theType, double theMin, double theMax, bool theIsInversed,
                               double theCSRangeFrom, double theCSRangeTo) override
  {
    Q_EMIT propertyTypeChanged(theType, theMin, theMax, theIsInversed, theCSRangeFrom, theCSRangeTo);
  }
  void emitPressedKeysChanged(const QString& theKeyActionNames) override { Q_EMIT pressedKeysChanged(theKeyActionNames); }
  quorvane::handle<PmiController> ItemPmiController() const override { return myPmiController; }
  CmdOptionHost* ItemOptionHost() override { return this; }

  // ---- what the tasks and tests read

  const quorvane::handle<ZelDocument>& Document() const { return myDoc; }
  TaskManager& Tasks() { return myTaskManager; }
  const quorvane::handle<PmiController>& Pmi() const { return myPmiController; }
  int TaskMemoryLimitMiB() const { return myTaskMemoryLimitMiB; }
  const QStringList& Arguments() const { return myArguments; }
  //! Files waiting for the view to exist before they are imported.
  const QStringList& PendingFiles() const { return myPendingFiles; }
  bool IsViewFailed() const { return myIsViewFailed; }

  // ---- the option pages and the item (Zelvora_OptionsPages.cpp)

  //! The first window's start of the options: finds the settings, the scale
  //! controller, the tree and display models and the three option pages in
  //! theItem's root context; with any of them missing sends "Internal Error.
  //! Global properties are not set!" (fail), connects and applies nothing
  //! and returns false. Otherwise connects each page's optionChanged to the
  //! item's slot of that page and applies every row once through
  //! applyOption: the import/export page, the general page, then the
  //! visualization page, each in row order, group headers included.
  static bool ApplyAllOptions(Zelvora* theItem);

  //! Runs a one-shot option command with the row's id, value and page
  //! (a CmdApplyOption::OptionGroup), as the three option slots do.
  virtual void applyOption(const QString& theId, const QVariant& theValue, int theGroup);

  // ---- what the option commands change of the item (CmdOptionHost)

  bool itemAlternateRotate() const override { return myIsAlternateRotate; }
  void setItemAlternateRotate(bool theIsAlternate) override { myIsAlternateRotate = theIsAlternate; }
  bool itemShowGround() const override { return myToShowGround; }
  void setItemShowGround(bool theToShow) override { myToShowGround = theToShow; }

  //! The environment map of the general options (nothing until they exist).
  void setEnvMapIndex(int theIndex) override;

  //! The view cube's side labels, translated.
  void updateAisTranslations() override;

  int itemMeshQuality() const override { return myMeshQuality; }
  void setItemMeshQuality(int theLevel) override { myMeshQuality = theLevel; }
  int itemMeshMinSizeIndex() const override { return myMeshMinSizeIndex; }
  void setItemMeshMinSizeIndex(int theIndex) override { myMeshMinSizeIndex = theIndex; }
  void requestPresentationsRefresh() override { myToUpdatePresentations = true; }
  void setItemNavigationMode(int theMode) override;
  void setItemRaytracingMode(int theMode) override { setRaytracingRenderMode(theMode); }
  void reapplyDisplayMode() override { initAisDisplayMode(); }

  void emitFormatLengthUnitChanged() override;
  bool setPmiLengthScaleFactor(double theFactor) override;

  //! Hands the PMI controller to the visualization options, which count
  //! the PMI kinds shown in the interface; nothing without that page.
  void PublishPmiStats();

private:
  int myMeshQuality = 2;
  int myMeshMinSizeIndex = 3;

signals:
  void noteStateChanged();
  void notePositionChanged();
  void noteCommentChanged();
  void activeActionChanged();
  void popupMenuRequested(QPoint thePoint);
  void openGLInfoChanged();
  void showAdvancedChanged();
  void showSplashChanged();
  void formatLengthUnitChanged();
  void openedFileChanged();
  void streamedDataUpdated();
  void importExportProcessStarted(bool theIsProcImport, QString theProcTypeName, QString theFilePath);
  void progressUpdated(int theProgress);
  void importFinished();
  void exportFinished(QString theFilePath);
  void propertyTypeChanged(QString theType, double theMin, double theMax, bool theIsInversed, double theCSRangeFrom,
                           double theCSRangeTo);
  void objectsSelected(QModelIndexList theList);
  void pointReleased();
  void objectDragged(int theAction);
  void showWelcomeDialog();
  void shapePropertiesChanged();
  void displayModesChanged(QModelIndexList theDisplayModes);
  void isEmptySelectionChanged(bool theIsEmpty);
  void isModelPartSelectionChanged(bool theIsSelected);
  void pressedKeysChanged(QString theKeyActionNames);
  //! The statistics report a requestViewerStats asked for (from the render thread).
  void viewerStatsReported(QString theReport);

  //! An import or export failed: the file and the reason (the reader's or
  //! writer's message); QML shows a message box.
  void fileErrorOccurred(QString theFilePath, QString theReason);
  //! An import read its file only in part and shows what it read: the file
  //! and the reader's warnings on what was lost; QML shows a message box.
  void fileReadInPart(QString theFilePath, QString theMessages);

public slots:
  //! Render thread, GUI thread blocked: binds or resizes the view; the first
  //! binding adapts the option rows and starts the command-line import.
  void beforeSync();

  //! Render thread, myMutex held throughout: start-up report, hand-over of
  //! a pending import, then either only clearing (task running, view
  //! covered, document not ready, view failed) or drawing and the one-shot
  //! requests (statistics, screenshot, log). An exception while drawing
  //! gives "Internal error happened while redrawing the view.\n...Please
  //! restart the application." (fail) and the view never draws again.
  void beforeRender();

  //! GUI thread after a frame: pending properties sections and display modes.
  void afterRender();

  //! Tree to view, unless tree-selection reactions are disabled.
  void onTreeItemsSelected();

private slots:
  void onGeneralOptionChanged(QString theOptionId, QVariant theValue);
  void onVisOptionChanged(QString theOptionId, QVariant theValue);
  void onExchangeOptionChanged(QString theOptionId, QVariant theValue);
  void onStreamedDataUpdate();
  void onReleaseGlResources();
  void onWindowClosing(QQuickCloseEvent* theEvent);
  void onWindowChanged(QQuickWindow* theWin);
  void onScreenChanged(QScreen* theScreen);
  void onAppStateChanged(Qt::ApplicationState theState);

  //! The import task's report: status 3 swaps in the tree, file properties,
  //! opened files, display model and view; any other status leaves the
  //! document, tree, openedFile and view as they were (or, when the task had
  //! already changed the document, an empty one) and reports the file and
  //! the reason; a waiting file list is started instead.
  void onFileImportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus);
  void onFileExportFinished(BackgroundTaskPtr theTask, TaskStatus theStatus);

protected:
  // ---- viewer overrides

  //! The viewer's own restoration.
  void viewerRestoreGlState() override;

  //! The viewer's context, without automatic triangulation.
  void createAisContext() override;

  //! Applies the display model's current mode and property.
  void initAisDisplayMode() override;

  //! Capping state, presentations to update, clipping, environment map, view objects.
  void viewerUpdatePresentations() override;

  //! Dragging of the clipping planes and the manipulator.
  void OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView,
                       AIS_DragAction theAction) override;

  //! Right click: context menu (not in walk mode), the part clicked picked
  //! alone when not selected (viewerMenuPick); left in walk mode: interact;
  //! plain double left click: fit all; others: the controller's.
  bool UpdateMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton, Aspect_VKeyFlags theModifiers,
                        bool theIsDoubleClick) override;

  //! View to tree: the selected owners' tree rows, QML told.
  void OnSelectionChanged(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                          const quorvane::handle<V3d_View>& theView) override;

  //! The input method's locale; French binds the letter keys at their AZERTY places.
  virtual QLocale inputLocale() const;

  //! Stores the three keys in the command and binds each non-zero one to theId in myHotKeys;
  //! an id outside 0..CmdId_NB-1 raises Standard_OutOfRange; empty slots are left alone.
  void addCmdHotKeys(CmdId theId, unsigned theKey1, unsigned theKey2 = 0, unsigned theKey3 = 0);
  void addActionHotKeys(unsigned theAction, unsigned theKey1, unsigned theKey2 = 0, unsigned theKey3 = 0);

  //! Binds (or with theToRemove unbinds) a letter with Shift, at its AZERTY
  //! place (A<->Q, W<->Z) when the layout is French.
  void addWasdActionHotKeys(unsigned theAction, unsigned theKey, bool theToRemove);

  //! Rebinds the letter keys when the layout or the orbit Z-up lock changed (or when forced).
  void applyKeyboardLayout(bool theToForce);

private:
  //! Pending updates, animations, clipping and the redraw of one frame.
  void viewerRedraw();

  //! A progress indicator connected to progressUpdated.
  quorvane::handle<ProgressIndicator> createProgress();

  //! The command table and the default hot keys and navigation keys.
  void initCommands();

  //! Walk mode: hides the cursor and grabs the mouse (or gives both back); needs a window.
  void setWalkInputGrab(bool theToGrab);

  //! Re-presses the held keys' actions for the new modifiers; true when one was pressed.
  bool navigationKeyModifierSwitch(unsigned theOldMods, unsigned theNewMods, double theTime);

  //! Keeps the cursor inside the window in walk mode.
  void clampCursor();

private:
  QMutex myMutex;
  NCollection_Vector<ImportFileInfo> myImportedFiles;
  QStringList myPendingFiles;
  bool myPendingToAdd;
  QString mySnapshotPath;
  QString myLogPath;
  OSD_Timer myInitTimer;
  double myStartupTime;
  bool myIsFirstFrame;
  bool myHasBeenActive;
  bool myToKeepScreenOn;
  bool myIsViewerVisible;
  bool myToDrawDocument;
  bool myToSkipIncUpdate;
  OSD_Timer myAdvancedTimer;
  int myAdvancedClicks;
  bool myToShowAdvanced;
  bool myToShowSplash;
  bool myIsEmptySelection;
  bool myIsModelPartSelected;
  int myBarShifts[3];
  bool myIsClipPlaneDraggable;
  NCollection_DataMap<unsigned, CmdId, UnsignedIntHasher> myHotKeys;
  NCollection_DataMap<unsigned, unsigned, UnsignedIntHasher> myNavKeys;
  NCollection_Array1<quorvane::handle<CmdBase>> myCommands;
  bool myIsAzertyLayout;
  bool myIsZUpKeys;
  int mySystemMemoryMiB;
  int mySafeMemoryMiB;
  int myTaskMemoryLimitMiB;
  bool myToPrintStats;
  bool myToShowStats; //!< the next statistics also go to viewerStatsReported
  quorvane::handle<ZelDocument> myDoc;
  TreeModel* myTreeModel;
  DisplayModel* myDisplayModel;
  QModelIndexList myPendingDisplayModes;
  QStringList myArguments;
  TaskManager myTaskManager;
  BackgroundTaskPtr myPendingTask;
  UITypeOfPicked myDetectedType;
  OSD_Timer myClickTimer;
  int myCursorShift[2];
  int myCursorJump[2];
  QString myGestureAction;
  int myGestureRotate;
  int myGestureRight;
  bool myIsAlternateRotate;
  float my3dMouseAccelTrans;
  float my3dMouseAccelRotate;
  bool my3dMouseIsQuadric;
  bool my3dMouseIsNoRotate;
  bool my3dMouseIsNoSpin;
  bool my3dMouseIsNoTilt;
  bool my3dMouseIsNoRoll;
  bool my3dMouseToReverseSpin;
  bool my3dMouseToReverseTilt;
  bool my3dMouseToReverseRoll;
  bool myToShowGround;
  QString myTexturesFolder; //!< textures of the resource folder; empty without one
  QString mySoundsFolder;   //!< sounds of the resource folder; empty without one
  bool myIsWalkCursorSet = false; //!< the walk's blank cursor is on Qt's override stack
  bool myToUpdatePresentations;
  bool myToInvalidateView;
  std::vector<size_t> myDrawnClipState; //!< the clipping the view was last given (render thread)
  quorvane::handle<PmiController> myPmiController;
  ActiveAction myActiveAction;
  QString myNoteComment;
  int myNotePnt[2];
  bool myNoteState;
  unsigned myDisabledReactions;
  bool myIsViewFailed;         //!< an exception while drawing: the view never draws again
  bool myLastCappingState;     //!< capping as the last frame applied it
  int myProgressiveFrames;     //!< path-tracing frames since the last invalidation

  // ---- frames, files and selection (private helpers and state)

  //! The import request itself, once no task runs (steps after the busy check).
  void startFileListImport(const QStringList& theFilePaths, const QString& theFileType, bool theToAdd);
  //! Starts the files that waited for the running task's report, once no
  //! task is on its way; false when no import task was made.
  bool startPendingFiles();
  //! An image opened alone textures the ground; the document is not touched.
  void applyGroundImage(const QString& thePath);
  //! Tree, file properties, opened files, display model and view follow a completed import.
  void swapInImportedDocument(ImportTool& theTask);
  //! The viewer side of a new document (drag object, capabilities, lights,
  //! the context's content, unit scales, selection flags); no GUI model.
  void resetViewerSide();
  //! Drawing of one frame (inside beforeRender's error scope).
  void drawFrame();
  //! The part under the last right click, when not selected, is picked alone
  //! by the next frame, so that the context menu acts on it; a right click on
  //! the selection or on empty space leaves the selection as it is.
  void viewerMenuPick();

  Graphic3d_Vec2i myMenuPickPoint; //!< where the last right click was (view pixels)
  bool myToMenuPick = false;       //!< a right click waits for viewerMenuPick (under myMutex)

  //! Sets the unit scales of physics and grid cells for the working unit.
  void applyUnitScales();

  //! What beginImportPresentation changed, put back by a failed presentation.
  struct SetAsideViewState
  {
    quorvane::handle<MeshData_ScalarProperty> DisplayedProperty;
    bool ToShowTextures = false;
    double Deviation = 0.0;
    double CellSize = 0.0;
    double LengthUnitScale = 0.0;
  };
  SetAsideViewState mySetAsideView;

  float myColorscaleRange[2] = {0.0f, 1.0f}; //!< colour-scale range last applied
  bool myIsColorscaleInversed = false;        //!< its inversion flag
  //! Tasks handed to the task manager whose report has not arrived yet: a
  //! report may reach this thread before the manager counts the task done.
  int myNbTasksInFlight = 0;
  //! The running import has put its content in: aborting it would undo nothing.
  bool myIsImportCommitted = false;
};

#endif
