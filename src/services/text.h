// The slots of the language table. The numbers are part of the language-file format.
#pragma once

namespace tavu {

enum class Text {
    // Main window and start-up
    ZoomLabel = 1,
    AlreadyRunning = 2,
    AlreadyRunningTitle = 3,
    SaveAsBusy = 4,
    SaveAsBusyTitle = 5,
    TemplateGone = 6,
    TemplateGoneTitle = 7,

    // Menus
    MenuFile = 8,
    MenuSelection = 9,
    MenuHelp = 10,
    Open = 11,
    SaveAs = 12,
    Edit = 13,
    Print = 14,
    UnpackCollection = 15,
    SaveScreenshotAs = 16,
    SetAsWallpaper = 17,
    StartSlideshow = 18,
    Settings = 19,
    Exit = 20,
    StartSelection = 21,
    SelectAllPhotos = 22,
    ClearSelection = 23,
    CancelSelection = 24,
    EmailSelection = 25,
    CopySelection = 26,
    SaveSelectionAsCollection = 27,
    HelpTopics = 28,
    ErrorTitle = 29,
    AboutTavu = 30,

    // File dialogs and questions of the main window
    OpenDialogTitle = 31,
    FilterPhotosAndCollections = 32,
    FilterPhotos = 33,
    FilterCollections = 34,
    EditQuestion = 35,
    ConfirmTitle = 36,
    PrintQuestion = 37,
    ChooseUnpackFolder = 38,
    SelectionBusy = 39,
    SelectionBusyTitle = 40,
    ChooseCopyFolder = 41,

    // Overwrite question
    TheFile = 42,
    AlreadyExists = 43,
    FileExistsQuestion = 44,
    FileExistsTitle = 45,

    // First start
    FirstStartGreeting = 46,
    FirstStartTitle = 47,

    // Save-As dialog
    Preview = 48,
    PredefinedTemplate = 49,
    Custom = 50,
    FileType = 51,
    Quality = 52,
    Resolution = 53,
    Unchanged = 54,
    Width = 55,
    Height = 56,
    KeepAspectRatio = 57,
    ApplyToWholeFolder = 58,
    SavePhotosAs = 59,
    SeparatePhotoFiles = 60,
    CollectionFile = 61,
    Cancel = 62,
    Save = 63,
    PictureNotSaved = 64,
    PictureNotSavedTitle = 65,
    ChooseSaveFolder = 66,
    SavingPhotosTitle = 67,
    SavingPhotosFrom = 68,
    SuffixPrompt = 69,
    SuffixTitle = 70,
    InvalidSuffix = 71,
    Files = 72,
    ZoomActualSize = 73,
    ZoomFit = 74,

    // Settings: general tab and tab captions
    Language = 75,
    TranslateTavu = 76,
    MoreLanguages = 77,
    TranslatedBy = 78,
    SaveTurnedPhotos = 79,
    OpenWithTavuAutomatically = 80,
    AskConfirmationFor = 81,
    Delete = 82,
    EditorPerFileType = 83,
    EditWith = 84,
    Clear = 85,
    Browse = 86,
    Ok = 87,
    TabGeneral = 88,
    TabTemplates = 89,
    TabContextMenu = 90,
    TabEmail = 91,
    TabStartup = 92,

    // Settings: templates
    Templates = 93,
    Details = 94,
    Name = 95,
    Type = 96,
    FileNameSuffix = 97,
    ShowInContextMenu = 98,
    AskBeforeOverwrite = 99,
    ChangeTemplate = 100,
    Add = 101,

    // Settings: context menu and slideshow
    ContextMenuItems = 102,
    VerbEmailPhoto = 103,
    VerbSavePhotoAs = 104,
    VerbOpenWithTavu = 105,
    Slideshow = 106,
    StartManually = 107,
    SecondsBetweenPhotos = 108,
    Seconds = 109,

    // Settings: e-mail, start-up and prompts
    SmtpServer = 110,
    YourEmailAddress = 111,
    DefaultTemplate = 112,
    Contacts = 113,
    Startup = 114,
    ShowLastFolder = 115,
    DefaultOpenFolder = 116,
    ContactNamePrompt = 117,
    ContactAddressPrompt = 118,
    ContactAddressTitle = 119,
    DeleteContactBeforeName = 120,
    DeleteContactAfterName = 121,
    DeleteContactTitle = 122,
    ChooseEditor = 123,
    FilterPrograms = 124,
    TemplateExists = 125,
    TemplateExistsTitle = 126,

    // Deleting and loading a photo
    DeleteQuestion = 127,
    CannotBeOpened = 128,
    CannotBeOpenedTitle = 129,

    // Progress window
    CreatingCollection = 130,
    CopyingPhotos = 131,
    ApplyToAllQuestion = 132,
    ApplyToAllTitle = 133,
    StopCopyingQuestion = 134,
    StopTitle = 135,

    // Compose window
    SenderAddress = 136,
    RecipientAddresses = 137,
    Subject = 138,
    Message = 139,
    AttachedPhotos = 140,
    Send = 141,
    TheField = 142,
    MustBeFilledIn = 143,
    EmptyFieldTitle = 144,
    SendingEmail = 145,
    MailNoteSentWith = 146,
    MailNoteViewerBy = 147,
    MailNoteDownload = 148,
    MailNoteDownloadAt = 149,
    AttachedCollection = 150,
    PercentSent = 151,
    SendFailed = 152,
    SendFailedBecause = 153,

    // E-mail options window
    TemplateToUse = 154,
    EmailPhotosAs = 155,
    ComposeTitle = 156,
    EmailOptionsTitle = 157,
    PreparingTitle = 158,
    PreparingEmail = 159,
    CollectionNamePrompt = 160,
    InvalidCollectionName = 161,
    CollectionNameTitle = 162,
    PreparingSelection = 163,
    CollectionOptionsTitle = 164,
    CopyOptionsTitle = 165,
    NoSmtpServer = 166,
    NoSmtpServerAdvice = 167,
    NoSmtpServerTitle = 168,

    // About box
    AboutViewerBy = 169,
    AboutMoreInformation = 170,
    Version = 171,

    // Failures
    SelectionFull = 172,
    CollectionDamaged = 173,
    FilesNotWritten = 174,
    AndMoreFiles = 175,
    InvalidSize = 176,
    WallpaperFailed = 177,
    TemplateNameMissing = 178,
    FileNotSaved = 179,

    // Translation wizard
    TranslateTitle = 180,
    YourName = 181,
    TranslateFrom = 182,
    TranslateTo = 183,
    Phrase = 184,
    Translation = 185,
    Previous = 186,
    Next = 187,

    // Collection files
    TheCollectionFile = 188,
    HasNoHeader = 189,
    HasNoHeaderTitle = 190,
    StopUnpackingQuestion = 191,
    InvalidFileNameTitle = 192,
    VerbUnpackHere = 193,
    IsNotACollection = 194,
    IsNotACollectionTitle = 195,
    OpeningCollectionTitle = 196,
    OpeningCollection = 197,
    UnpackingCollection = 198,

    // Applying a template
    StopProcessingQuestion = 199,
    ThePhoto = 200,
    HasResolution = 201,
    EnlargeQuestion = 202,
    EnlargeTitle = 203,

    // Editing, printing and tool tips
    EditorNotStarted = 204,
    PrintFailed = 205,
    TurnLeft = 206,
    TurnRight = 207,
    SelectPhoto = 208,

    // Mail program
    AddPhotoTitle = 209,
    WhichPhotosToEmail = 210,

    // Translation wizard: frames
    AlreadyTranslated = 211,
    TranslationDetails = 212,

    // Proposed file names
    DefaultPhotoName = 213,
    DefaultCollectionName = 214,

    // Translation wizard: finishing
    TranslationThanks = 215,
    TranslationSaveNext = 216,
    TranslationSendTo = 217,
    TranslationPublished = 218,
    TranslationDoneTitle = 219,
    SaveTranslationTitle = 220,
    TranslationSaved = 221,
    TranslationSavedTitle = 222,

    // Compose window: contacts and size
    ManageContacts = 223,
    TotalEmailSize = 224,

    // Small screen; selecting a whole folder
    ScreenTooSmall = 225,
    ScreenTooSmallTitle = 226,
    SelectingPhotosTitle = 227,
    SelectingPhotos = 228,

    // Template program
    Template = 229,
    Photo = 230,
    ApplyTemplateTitle = 231,

    // Settings: e-mail tab
    ChangeContact = 232,
    NoTemplate = 233,

    // Help: section titles and introduction
    HelpTitleMain = 234,
    HelpTitleMenus = 235,
    HelpTitleSaveAs = 236,
    HelpTitleSettings = 237,
    HelpTitleContextMenu = 238,
    HelpTitleEmail = 239,
    HelpTitleTranslate = 240,
    HelpContactWriteTo = 241,
    HelpContactSubject = 242,
    HelpContactBeforeLink = 243,
    HelpContactLink = 244,
    HelpContactAfterLink = 245,
    HelpContactBeforeSignature = 246,
    HelpContactAfterSignature = 247,
    HelpIntroduction = 248,

    // Help: main_screen.jpg, numbers 2 to 10 (1 is the menu bar)
    HelpMainPath = 249,
    HelpMainPathFolder = 250,
    HelpMainPathFile = 251,
    HelpStatusPanels = 252,
    HelpMainPrevious = 253,
    HelpMainTurnLeft = 254,
    HelpMainSaveAs = 255,
    HelpMainDelete = 256,
    HelpMainTurnRight = 257,
    HelpMainNext = 258,
    HelpMainZoom = 259,

    // Help: file_menu.jpg, numbers 1 to 10
    HelpFileOpen = 260,
    HelpFileSaveAs = 261,
    HelpFileEdit = 262,
    HelpFilePrint = 263,
    HelpFileUnpack = 264,
    HelpFileScreenshot = 265,
    HelpFileWallpaper = 266,
    HelpFileSlideshow = 267,
    HelpFileSettings = 268,
    HelpFileExit = 269,

    // Help: selection_menu1.jpg, number 1; the tick box in selection_menu22.jpg and selection_menu32.jpg
    HelpSelectionStart = 270,
    HelpSelectionTickInMain = 271,
    HelpSelectionTickInSlideshow = 272,

    // Help: selection_menu2.jpg, numbers 2 and 3
    HelpSelectionSelectAll = 273,
    HelpSelectionCancel = 274,

    // Help: selection_menu3.jpg, a lead-in and numbers 5 to 8
    HelpSelectionLeadIn = 275,
    HelpSelectionClear = 276,
    HelpSelectionEmail = 277,
    HelpSelectionCopy = 278,
    HelpSelectionCollection = 279,

    // Help: help_menu.jpg, numbers 1 and 2
    HelpMenuTopics = 280,
    HelpMenuAbout = 281,

    // Help: save-as_screen.jpg, numbers 1 and 3 to 13 (2 is HelpStatusPanels)
    HelpSaveAsPreview = 282,
    HelpSaveAsTemplate = 283,
    HelpSaveAsCustom = 284,
    HelpSaveAsFileType = 285,
    HelpSaveAsQuality = 286,
    HelpSaveAsResolution = 287,
    HelpSaveAsKeepRatio = 288,
    HelpSaveAsWholeFolder = 289,
    HelpSaveAsOutputKind = 290,
    HelpSaveAsCancel = 291,
    HelpSaveAsSave = 292,
    HelpSaveAsZoom = 293,

    // Help: settings_general.jpg, numbers 1 to 11
    HelpGeneralLanguage = 294,
    HelpGeneralTranslate = 295,
    HelpGeneralMoreLanguages = 296,
    HelpGeneralAssociations = 297,
    HelpGeneralConfirmations = 298,
    HelpGeneralSaveTurned = 299,
    HelpGeneralEditorType = 300,
    HelpGeneralEditorClear = 301,
    HelpGeneralEditorBrowse = 302,
    HelpGeneralOk = 303,
    HelpGeneralCancel = 304,

    // Help: settings_rightmousemenu.jpg, numbers 1 to 3
    HelpContextTabVerbs = 305,
    HelpContextTabManual = 306,
    HelpContextTabSeconds = 307,

    // Help: settings_email.jpg, numbers 1 to 7
    HelpEmailTabServer = 308,
    HelpEmailTabAddress = 309,
    HelpEmailTabTemplate = 310,
    HelpEmailTabContacts = 311,
    HelpEmailTabAdd = 312,
    HelpEmailTabChange = 313,
    HelpEmailTabDelete = 314,

    // Help: settings_startup.jpg, numbers 1 to 3
    HelpStartupLastFolder = 315,
    HelpStartupBrowse = 316,
    HelpStartupClear = 317,

    // Help: settings_template.jpg, an introduction, numbers 1 to 8 and a closing row
    HelpTemplatesWhat = 318,
    HelpTemplatesWhere = 319,
    HelpTemplatesList = 320,
    HelpTemplatesName = 321,
    HelpTemplatesSuffix = 322,
    HelpTemplatesInContextMenu = 323,
    HelpTemplatesAskOverwrite = 324,
    HelpTemplatesDelete = 325,
    HelpTemplatesChange = 326,
    HelpTemplatesAdd = 327,
    HelpTemplatesOtherFields = 328,

    // Help: rightmousemenu.jpg, numbers 1 to 5
    HelpVerbSaveAs = 329,
    HelpVerbOpen = 330,
    HelpVerbWallpaper = 331,
    HelpVerbEmail = 332,
    HelpVerbSlideshow = 333,

    // Help: introduction to e-mail; send_e-mail1.jpg, numbers 1 to 4
    HelpEmailSetUp = 334,
    HelpEmailFromSelection = 335,
    HelpEmailFromFileManager = 336,
    HelpEmailOptionsKind = 337,
    HelpEmailOptionsTemplate = 338,
    HelpEmailCancel = 339,
    HelpEmailOptionsOk = 340,

    // Help: send_e-mail2.jpg, numbers 1 to 8 and 10 (9 is HelpEmailCancel)
    HelpComposeSender = 341,
    HelpComposeRecipients = 342,
    HelpComposeContacts = 343,
    HelpComposeManageContacts = 344,
    HelpComposeSubject = 345,
    HelpComposeMessage = 346,
    HelpComposeAttachments = 347,
    HelpComposeSize = 348,
    HelpComposeSend = 349,

    // Help: translate1.jpg, numbers 1 to 5
    HelpTranslateFrom = 350,
    HelpTranslateTo = 351,
    HelpTranslateName = 352,
    HelpTranslateStart = 353,
    HelpTranslateCancel = 354,

    // Help: translate2.jpg, numbers 1 to 4, 6 and 7 (5 is HelpTranslateCancel)
    HelpTranslateSource = 355,
    HelpTranslateTranslation = 356,
    HelpTranslateDoneList = 357,
    HelpTranslatePrevious = 358,
    HelpTranslateNext = 359,
    HelpTranslateCounter = 360,

    // Help: last line
    HelpClosing = 361,

    // Uninstaller
    UninstallQuestion = 362,
    UninstallDone = 363,
    UninstallDoneTitle = 364,

    // Failures of Setup and the uninstaller
    SetupFilesFailed = 365,
    SetupIncomplete = 366,
    UninstallFilesStayed = 367,
    UninstallIncomplete = 368,

    // Setup
    SetupWelcomeTitle = 369,
    SetupStepLanguage = 370,
    SetupStepFolder = 371,
    SetupStepInstall = 372,
    SetupStepShortcuts = 373,
    SetupWelcome = 374,
    SetupLanguagePrompt = 375,
    SetupProgress = 376,
    SetupPleaseWait = 377,
    SetupDesktopShortcut = 378,
    SetupMenuShortcuts = 379,
    SetupFolderPrompt = 380,
    SetupInstallingTitle = 381,
    SetupInvalidFolder = 382,
    SetupInvalidFolderTitle = 383,
    SetupDone = 384,
    SetupDoneTitle = 385,
    SetupCancelQuestion = 386,
    SetupCancelTitle = 387,
    SetupShortcutsTitle = 388,
    SetupShortcutsPrompt = 389,
    SetupBrowse = 390,
    UninstallShortcut = 391,

    // Save-As dialog: size limit
    ResolutionTooHigh = 392,
    ResolutionTooHighTitle = 393,

    // Main window: further messages and tool tips
    ClipboardEmpty = 394,
    PhotosNotAdded = 395,
    NoPictures = 396,
    PreviousPhoto = 397,
    NextPhoto = 398,
    ProgramNotStarted = 399,

    // Typed text that a record file cannot hold
    TypedTextTidied = 400,
    TypedTextTidiedTitle = 401,
    PathNotStorable = 402,

    // Failures told by their own cause
    PhotosNotRead = 403,
    NoPhotoGiven = 404,
    SideTooLong = 405,
    CollectionTooLarge = 406,
    FileNotUsable = 407,
    FileIsMissing = 408,
    FileDiskFull = 409,
    FileDenied = 410,
    FileCutOff = 411,
    FileInTheWay = 412,
    FileOtherFault = 413,
    UnexpectedFailure = 414,
    PictureTooLarge = 415,

    // Collections, Setup and the uninstaller: files that are not ours
    EntriesLeftOut = 416,
    EntriesLeftOutTitle = 417,
    SetupKeptAside = 418,
    SetupKeptAsideTitle = 419,
    UninstallKeptFiles = 420,

    // Printing
    PrintSystemReason = 421,

    // The uninstaller, when the former programs for pictures cannot be given back
    UninstallDefaultsKept = 422,
    UninstallRunAgain = 423,

    // What tidying changed in a typed text, and what a collection cannot hold
    TidiedLineBreaks = 424,
    TidiedTabs = 425,
    TidiedControls = 426,
    NamesNotStorable = 427,
    TypedFileName = 428,

    // Setup started again after its delivery was moved
    SetupDeliveryGone = 429,
    SetupDeliveryGoneTitle = 430,

    // Setup's words on what it kept aside, and on an installation that is not complete
    SetupKeptLinks = 431,
    SetupLinkLeadsTo = 432,
    SetupMovedOut = 433,
    SetupIncompleteAdvice = 434,

    // The folder under the viewer, when another program changes it
    PictureIsGone = 435,
    PictureIsDenied = 436,
    TurnNotStoredChanged = 437,
    TurnNotStoredGone = 438,
    FolderIsGone = 439,
    FolderIsDenied = 440,
    FolderIsUnreadable = 441,
    CollectionFolderIsALink = 442,

    // A page or file that the desktop has no program to open: the help page, a web address
    PageNotOpened = 443,

    // The uninstaller's window, and what it leaves for the user
    UninstallerTitle = 444,
    UninstallLeftFiles = 445,
};

inline constexpr int kTextCount = 445;

}  // namespace tavu
