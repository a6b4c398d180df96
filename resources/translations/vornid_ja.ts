<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>VornId</name>
    <message>
        <source>LocalizedMenu.kFile</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>LocalizedMenu.kFileClose</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LocalizedMenu.kEdit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>LocalizedMenu.kCut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>LocalizedMenu.kCopy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>LocalizedMenu.kPaste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>LocalizedMenu.kDelete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>LocalizedMenu.kSelectAll</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>LocalizedMenu.kWindow</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>LocalizedMenu.kMinimize</source>
        <translation>しまう</translation>
    </message>
    <message>
        <source>LocalizedMenu.kZoom</source>
        <translation>拡大/縮小</translation>
    </message>
    <message>
        <source>LocalizedMenu.kBringAllToFront</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message>
        <source>LocalizedMenu.kHelp</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>LocalizedMenu.Change_Log</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>LocalizedMenu.kLocal</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>General.kQuitVornId</source>
        <translation>Vorn Id を終了</translation>
    </message>
    <message>
        <source>Localized.kBooting</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Localized.kCancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Localized.kCapIgnoreWarning</source>
        <translation>警告を無視</translation>
    </message>
    <message>
        <source>Localized.kMultipleAppWillLaunched</source>
        <translation>複数の InDesign が起動されます。</translation>
    </message>
    <message>
        <source>Localized.kAllowQuitButtonActiveted</source>
        <translation>終了ボタンを有効にする</translation>
    </message>
    <message>
        <source>Localized.kLang</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Localized.kQuitVorn</source>
        <translation>Vorn Id を終了</translation>
    </message>
    <message>
        <source>Localized.kQuit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Localized.kOpen</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Localized.kAllowOpenHigherVersion</source>
        <translation>上位バージョンでファイルを開くことを許可する</translation>
    </message>
    <message>
        <source>Localized.kCapOpenWith</source>
        <translation> で開く</translation>
    </message>
    <message>
        <source>Localized.kCapQuit</source>
        <translation> を終了</translation>
    </message>
    <message>
        <source>Localized.kCapRecommendNotOpenNow</source>
        <translation>起動する InDesign はできるだけ 1 つにしてください。</translation>
    </message>
    <message>
        <source>Localized.kMassage_Unable_to_import_icon</source>
        <translation>アイコンを取り込めませんでした。</translation>
    </message>
    <message>
        <source>Localized.kMassage_put_Vorn</source>
        <translation>Vorn Id.app を書き込み権限のある場所に置いてください。</translation>
    </message>
    <message>
        <source>Localized.kMassage_AnotherVerAppBooting</source>
        <translation>別のバージョンの InDesign が起動しています。</translation>
    </message>
    <message>
        <source>Localized.kMassage_SameVerAppNotInstalled</source>
        <translation>同じバージョンの InDesign がインストールされていません。</translation>
    </message>
    <message>
        <source>Localized.kMassage_AppNotInstalled</source>
        <translation>InDesign がインストールされていません。</translation>
    </message>
    <message>
        <source>Localized.kMassage_SystemRequirement</source>
        <translation>Vorn Id の動作環境は macOS Catalina 10.15 以降です。</translation>
    </message>
    <message>
        <source>Localized.kMassage_Quit</source>
        <translation>このシステムは動作環境を満たしていないため、Vorn Id を終了します。</translation>
    </message>
    <message>
        <source>Localized.kNotificationWindowTitle</source>
        <translation>Vorn Id - 通知</translation>
    </message>
    <message>
        <source>Localized.kErrorReadingPrefs</source>
        <translation>環境設定の読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Localized.kErrorQuitVorn</source>
        <translation>Vorn Id を終了します。</translation>
    </message>
    <message>
        <source>Localized.kMassage_OverSeconds</source>
        <translation>15 秒が経過しました。</translation>
    </message>
    <message>
        <source>Localized.kMassage_Manually_quit</source>
        <translation>InDesign を手動で終了してください。</translation>
    </message>
    <message>
        <source>Localized.kAlways_show_the_notification_window</source>
        <translation>常に通知ウインドウを表示する</translation>
    </message>
    <message>
        <source>Localized.kVornIdPreferences</source>
        <translation>Vorn Id - 環境設定</translation>
    </message>
    <message>
        <source>Localized.kPreferences</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>RegExQeto.kAlert_Metacharacters</source>
        <translation>メタ文字 ^ $ \b は単独では使用できません。</translation>
    </message>
    <message>
        <source>ChangeLogModule.kAlert_RootWithSandbox</source>
        <translation>変更履歴を表示できません。Web エンジンは、サンドボックスが有効な状態では root 権限で実行できません。変更履歴を表示するには、環境変数 QTWEBENGINE_DISABLE_SANDBOX=1 を設定して Vorn Id を起動してください。</translation>
    </message>
    <message>
        <source>EventLoop.kAlert_DocumentNotOpened</source>
        <translation>「%1」は読み込めないため、開きません。</translation>
    </message>
    <message>
        <source>EventLoop.kAlert_DocumentsNotOpened</source>
        <translation>%1 個の書類は読み込めないため、開きません。</translation>
    </message>
    <message>
        <source>EventLoop.kAlert_OtherDocumentsAsUsual</source>
        <translation>ほかの書類は通常どおり開きます。</translation>
    </message>
    <message>
        <source>EventLoop.kReason_Folder</source>
        <translation>フォルダです。</translation>
    </message>
    <message>
        <source>EventLoop.kReason_NotRegularFile</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>EventLoop.kReason_NoPermission</source>
        <translation>読み込む権限がありません。</translation>
    </message>
    <message>
        <source>EventLoop.kReason_ReadError</source>
        <translation>読み込み中にエラーが発生しました。</translation>
    </message>
</context>
</TS>
