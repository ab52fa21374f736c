<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppCommands</name>
    <message>
        <source>About Quorvel Tag Editor</source>
        <translation>Über Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>Quorvel Tag Editor Version %1

Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), with no warranty.
Built with Qt %2 and TagLib.</source>
        <translation>Quorvel Tag Editor Version %1

Freie Software unter der GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later), ohne jede Gewährleistung.
Erstellt mit Qt %2 und TagLib.</translation>
    </message>
</context>
<context>
    <name>BatchRunner</name>
    <message>
        <source>Other work is running; nothing was written.</source>
        <translation>Eine andere Aufgabe läuft noch; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The file is no longer loaded; nothing was written.</source>
        <translation>Die Datei ist nicht mehr geladen; nichts wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>CaseWordsPage</name>
    <message>
        <source>Correct Case/Clean Filenames options</source>
        <translation>Optionen für Groß-/Kleinschreibung und Dateinamen bereinigen</translation>
    </message>
    <message>
        <source>Capitalize the next letter after the following symbols</source>
        <translation>Den nächsten Buchstaben nach diesen Zeichen großschreiben</translation>
    </message>
    <message>
        <source>Capitalize the next letter after the following Prefix words</source>
        <translation>Den nächsten Buchstaben nach diesen Präfixwörtern großschreiben</translation>
    </message>
    <message>
        <source>Always make these words UPPER case</source>
        <translation>Diese Wörter immer GROSS schreiben</translation>
    </message>
    <message>
        <source>Always make these words lower case</source>
        <translation>Diese Wörter immer klein schreiben</translation>
    </message>
    <message>
        <source>Enter symbols in the box above, leaving no space in between each symbol</source>
        <translation>Zeichen in das Feld darüber eingeben, ohne Leerzeichen dazwischen</translation>
    </message>
    <message>
        <source>Enter words in the box above, with a comma separating each word</source>
        <translation>Wörter in das Feld darüber eingeben, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation>Standardwerte verwenden</translation>
    </message>
</context>
<context>
    <name>CollectingNotifier</name>
    <message>
        <source>%1 (%2 files)</source>
        <translation>%1 (%2 Dateien)</translation>
    </message>
</context>
<context>
    <name>ColoursPage</name>
    <message>
        <source>Use this color for alternate files in the ID3v1.1 List:</source>
        <translation>Diese Farbe für jede zweite Datei der ID3v1.1-Liste verwenden:</translation>
    </message>
    <message>
        <source>Use this color for text shown in the ID3v1.1 List:</source>
        <translation>Diese Farbe für den Text der ID3v1.1-Liste verwenden:</translation>
    </message>
    <message>
        <source>Color for untagged files in the ID3v1.1 List:</source>
        <translation>Farbe für Dateien ohne Tag in der ID3v1.1-Liste:</translation>
    </message>
    <message>
        <source>Text color for untagged files in the ID3v1.1 List:</source>
        <translation>Textfarbe für Dateien ohne Tag in der ID3v1.1-Liste:</translation>
    </message>
    <message>
        <source>Use this color for alternate files in the ID3v2.x List:</source>
        <translation>Diese Farbe für jede zweite Datei der ID3v2.x-Liste verwenden:</translation>
    </message>
    <message>
        <source>Use this color for text shown in the ID3v2.x List:</source>
        <translation>Diese Farbe für den Text der ID3v2.x-Liste verwenden:</translation>
    </message>
    <message>
        <source>Color for untagged files in the ID3v2.x List:</source>
        <translation>Farbe für Dateien ohne Tag in der ID3v2.x-Liste:</translation>
    </message>
    <message>
        <source>Text color for untagged files in the ID3v2.x List:</source>
        <translation>Textfarbe für Dateien ohne Tag in der ID3v2.x-Liste:</translation>
    </message>
    <message>
        <source>File List Color Options</source>
        <translation>Farboptionen der Dateilisten</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Use Defaults</source>
        <translation>Standardwerte verwenden</translation>
    </message>
    <message>
        <source>Don&apos;t Use Colors</source>
        <translation>Keine Farben verwenden</translation>
    </message>
    <message>
        <source>Edit Color: %1</source>
        <translation>Farbe ändern: %1</translation>
    </message>
</context>
<context>
    <name>ColumnChooser</name>
    <message>
        <source>&lt;&lt;Add</source>
        <translation>&lt;&lt;Hinzufügen</translation>
    </message>
    <message>
        <source>Remove&gt;&gt;</source>
        <translation>Entfernen&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Add All</source>
        <translation>&lt;&lt;Alle hinzufügen</translation>
    </message>
    <message>
        <source>Remove All&gt;&gt;</source>
        <translation>Alle entfernen&gt;&gt;</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>TagInfo</source>
        <translation>Tag-Info</translation>
    </message>
    <message>
        <source>FileSize</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>HeaderPosition</source>
        <translation>Header-Position</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>MPEGVersion</source>
        <translation>MPEG-Version</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Emphasis</source>
        <translation>Emphasis</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CopyTagsPage</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Copy Tags Options</source>
        <translation>Optionen für Tags kopieren</translation>
    </message>
    <message>
        <source>Select the ID3v1.1 or ID3v2.x tag fields you would like to be copied while copying tags from ID3v1.1 to ID3v2.x, or copying from ID3v2.x to ID3v1.1</source>
        <translation>Die ID3v1.1- bzw. ID3v2.x-Felder auswählen, die beim Kopieren der Tags von ID3v1.1 nach ID3v2.x oder von ID3v2.x nach ID3v1.1 kopiert werden sollen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Prompt me for Preferences every time Copy Tags is used</source>
        <translation>Bei jedem Kopieren der Tags nach den Einstellungen fragen</translation>
    </message>
</context>
<context>
    <name>DeleteCommands</name>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Move these %L1 files to the trash?</source>
        <translation>Diese %L1 Dateien in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>%L1 files could not be moved to the trash; see the Status column.</source>
        <translation>%L1 Dateien konnten nicht in den Papierkorb verschoben werden; siehe Spalte Status.</translation>
    </message>
</context>
<context>
    <name>DirectoryFormatPage</name>
    <message>
        <source>Add /</source>
        <translation>/ einfügen</translation>
    </message>
    <message>
        <source>Create/Edit Directory Format</source>
        <translation>Ordnerformat anlegen/bearbeiten</translation>
    </message>
    <message>
        <source>Stored Directory Formats</source>
        <translation>Gespeicherte Ordnerformate</translation>
    </message>
    <message>
        <source>Use Folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>EncodingRepairCommands</name>
    <message>
        <source>Status: Previewing %1 of %2 Files</source>
        <translation>Status: Vorschau für %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>No mis-encoded text was found in the selected files.</source>
        <translation>In den ausgewählten Dateien wurde kein falsch kodierter Text gefunden.</translation>
    </message>
</context>
<context>
    <name>EncodingRepairDialog</name>
    <message>
        <source>Repair Text Encodings</source>
        <translation>Textkodierungen reparieren</translation>
    </message>
    <message>
        <source>Fields to repair</source>
        <translation>Zu reparierende Felder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Stored text</source>
        <translation>Gespeicherter Text</translation>
    </message>
    <message>
        <source>Repaired text</source>
        <translation>Reparierter Text</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>ID3v1 tags are read in the code page of Program Preferences, Miscellaneous; choose %1 there to read this one.</source>
        <translation>ID3v1-Tags werden in der Codepage aus Programmeinstellungen, Verschiedenes gelesen; wählen Sie dort %1, um dieses zu lesen.</translation>
    </message>
    <message>
        <source>Code page of %1, %2</source>
        <translation>Codepage von %1, %2</translation>
    </message>
    <message>
        <source>Tick the fields to rewrite as Unicode; choose another code page for a field that does not read right.</source>
        <translation>Die Felder ankreuzen, die als Unicode neu geschrieben werden sollen; für ein Feld, das nicht richtig gelesen wird, eine andere Codepage wählen.</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>Repair the ticked fields</source>
        <translation>Die angekreuzten Felder reparieren</translation>
    </message>
</context>
<context>
    <name>ExportColumnsPage</name>
    <message>
        <source>Selected Columns</source>
        <translation>Gewählte Spalten</translation>
    </message>
    <message>
        <source>Available Columns</source>
        <translation>Verfügbare Spalten</translation>
    </message>
    <message>
        <source>Prompt me for Preferences every time Export Tags is used</source>
        <translation>Bei jedem Export der Tags nach den Einstellungen fragen</translation>
    </message>
    <message>
        <source>Select Columns to Export</source>
        <translation>Spalten für den Export wählen</translation>
    </message>
    <message>
        <source>Use Add or Remove Buttons to add the list columns you would like to export. To change the order of the exported columns highlight an item and use the Up and Down buttons.</source>
        <translation>Mit den Schaltflächen Hinzufügen und Entfernen die Listenspalten wählen, die exportiert werden sollen. Um die Reihenfolge der exportierten Spalten zu ändern, einen Eintrag markieren und die Schaltflächen Nach oben und Nach unten verwenden.</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>The export could not be written:
</source>
        <translation>Der Export konnte nicht geschrieben werden:
</translation>
    </message>
    <message>
        <source>Nothing was exported: the file name must end in .txt.
</source>
        <translation>Es wurde nichts exportiert: Der Dateiname muss auf .txt enden.
</translation>
    </message>
    <message>
        <source>Exported %1 to
%2</source>
        <translation>%1 exportiert nach
%2</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation>%L1 Zeilen</translation>
    </message>
    <message>
        <source>No columns are chosen for the export; choose them in Export Tags Options.</source>
        <translation>Für den Export sind keine Spalten gewählt; wählen Sie sie in den Export-Optionen.</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Tab Delimited Text Files (*.txt)</source>
        <translation>Tabulatorgetrennte Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileRenamePage</name>
    <message>
        <source>Use Leading Zeros For Tracks (1 - 9)</source>
        <translation>Führende Nullen für Tracks (1 - 9)</translation>
    </message>
    <message>
        <source>Append Mode to filename</source>
        <translation>Modus an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Append Bitrate to filename</source>
        <translation>Bitrate an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Additional Custom File Rename Options</source>
        <translation>Weitere Optionen zum Umbenennen von Dateien</translation>
    </message>
    <message>
        <source>Leading zero for tracks 1 to 9</source>
        <translation>Führende Null für die Tracks 1 bis 9</translation>
    </message>
    <message>
        <source>Leading zero for tracks 10 to 99</source>
        <translation>Führende Null für die Tracks 10 bis 99</translation>
    </message>
</context>
<context>
    <name>FilenameFormatPage</name>
    <message>
        <source>Create/Edit Filename Format</source>
        <translation>Dateinamenformat anlegen/bearbeiten</translation>
    </message>
    <message>
        <source>Stored Filename Formats</source>
        <translation>Gespeicherte Dateinamenformate</translation>
    </message>
</context>
<context>
    <name>FilterCommands</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Status: %1 of %2 Files shown</source>
        <translation>Status: %1 von %2 Dateien angezeigt</translation>
    </message>
    <message>
        <source>Status: %1 Files</source>
        <translation>Status: %1 Dateien</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter (Ctrl+F): words, artist:abba, year:1970..1979, missing:year, -live, a | b</source>
        <translation>Filter (Ctrl+F): Wörter, artist:abba, year:1970..1979, missing:year, -live, a | b</translation>
    </message>
    <message>
        <source>Shows only the files the filter finds; Esc clears it.</source>
        <translation>Zeigt nur die Dateien, die der Filter findet; Esc leert ihn.</translation>
    </message>
    <message>
        <source>Filter message</source>
        <translation>Filtermeldung</translation>
    </message>
    <message>
        <source>Malformed filter: %1</source>
        <translation>Fehlerhafter Filter: %1</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Den Filter leeren</translation>
    </message>
</context>
<context>
    <name>FolderCommands</name>
    <message>
        <source>%1 - Quorvel Tag Editor</source>
        <translation>%1 - Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>Status: Finding Files...</source>
        <translation>Status: Dateien werden gesucht...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist or is not a folder.</source>
        <translation>Der Ordner „%1“ existiert nicht oder ist kein Ordner.</translation>
    </message>
    <message>
        <source>This folder holds no MP3 files, but its subfolders do.
Turn on File &gt; Include Subfolders (or the check box in the Directory dialog) to list them.</source>
        <translation>Dieser Ordner enthält keine MP3-Dateien, aber seine Unterordner.
Schalten Sie Datei &gt; Unterordner einbeziehen ein (oder das Ankreuzfeld im Ordner-Dialog), um sie aufzulisten.</translation>
    </message>
    <message>
        <source>Stopped: %L1 of %L2 Files</source>
        <translation>Angehalten: %L1 von %L2 Dateien</translation>
    </message>
</context>
<context>
    <name>FolderDialog</name>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
</context>
<context>
    <name>FolderPane</name>
    <message>
        <source>Files of &amp;subfolders too</source>
        <translation>Auch Dateien der &amp;Unterordner</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choosing a folder shows only its files.</source>
        <translation>Die Wahl eines Ordners zeigt nur seine Dateien.</translation>
    </message>
    <message>
        <source>Files of subfolders too</source>
        <translation>Auch Dateien der Unterordner</translation>
    </message>
    <message>
        <source>A folder chosen shows the files of its subfolders as well.</source>
        <translation>Ein gewählter Ordner zeigt auch die Dateien seiner Unterordner.</translation>
    </message>
</context>
<context>
    <name>FolderTreeModel</name>
    <message numerus="yes">
        <source>%1: %n file(s) in it, %2 with its subfolders</source>
        <translation>
            <numerusform>%1: %n Datei darin, %2 mit seinen Unterordnern</numerusform>
            <numerusform>%1: %n Dateien darin, %2 mit seinen Unterordnern</numerusform>
        </translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FormatChooser</name>
    <message>
        <source>Choose the Custom Format for Write Tags / Rename Files</source>
        <translation>Eigenes Format für Tags schreiben / Dateien umbenennen</translation>
    </message>
    <message>
        <source>Use Filename Format</source>
        <translation>Dateinamenformat verwenden</translation>
    </message>
    <message>
        <source>Use Directory Format</source>
        <translation>Ordnerformat verwenden</translation>
    </message>
    <message>
        <source>Format Options</source>
        <translation>Formatoptionen</translation>
    </message>
    <message>
        <source>Filename format</source>
        <translation>Dateinamenformat</translation>
    </message>
    <message>
        <source>Directory format</source>
        <translation>Ordnerformat</translation>
    </message>
</context>
<context>
    <name>FormatOptionsDialog</name>
    <message>
        <source>Custom Format Options</source>
        <translation>Optionen der eigenen Formate</translation>
    </message>
    <message>
        <source>Filename Format</source>
        <translation>Dateinamenformat</translation>
    </message>
    <message>
        <source>Directory Format</source>
        <translation>Ordnerformat</translation>
    </message>
    <message>
        <source>File Rename</source>
        <translation>Datei umbenennen</translation>
    </message>
</context>
<context>
    <name>FormatPage</name>
    <message>
        <source>Add &amp;Separator</source>
        <translation>&amp;Trennzeichen einfügen</translation>
    </message>
    <message>
        <source>Store &amp;Format</source>
        <translation>Format &amp;speichern</translation>
    </message>
    <message>
        <source>E&amp;mpty</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Edit Format</source>
        <translation>Format &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Format</source>
        <translation>Format l&amp;öschen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Stored formats</source>
        <translation>Gespeicherte Formate</translation>
    </message>
</context>
<context>
    <name>Id3v1CodePageSwitch</name>
    <message>
        <source>The code page &apos;%1&apos; is unknown; ID3v1 tags stay read as %2.</source>
        <translation>Die Codepage &apos;%1&apos; ist unbekannt; ID3v1-Tags werden weiter als %2 gelesen.</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>View Allmusic Info for</source>
        <translation>Allmusic-Infos anzeigen zu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Enqueue in Player</source>
        <translation>Im Player einreihen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <source>Write Tags</source>
        <translation>Tags schreiben</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Remove Tags</source>
        <translation>Tags entfernen</translation>
    </message>
    <message>
        <source>Remove All Non-ID3 Tags</source>
        <translation>Alle Nicht-ID3-Tags entfernen</translation>
    </message>
    <message>
        <source>Clean Filenames</source>
        <translation>Dateinamen bereinigen</translation>
    </message>
    <message>
        <source>Copy ID3v1.1----&gt; ID3v2.x</source>
        <translation>ID3v1.1----&gt; ID3v2.x kopieren</translation>
    </message>
    <message>
        <source>Copy ID3v1.1&lt;---- ID3v2.x</source>
        <translation>ID3v1.1&lt;---- ID3v2.x kopieren</translation>
    </message>
    <message>
        <source>Synchronize Tags</source>
        <translation>Tags synchronisieren</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Select All Items</source>
        <translation>Alle Einträge auswählen</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Title/Song</source>
        <translation>Titel/Lied</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>LookupCommands</name>
    <message>
        <source>The MusicBrainz and Cover Art Archive addresses of the settings (keys &quot;musicbrainzserver&quot; and &quot;coverartserver&quot;) must be http or https addresses.</source>
        <translation>Die Adressen von MusicBrainz und Cover Art Archive in den Einstellungen (Schlüssel &quot;musicbrainzserver&quot; und &quot;coverartserver&quot;) müssen http- oder https-Adressen sein.</translation>
    </message>
    <message>
        <source>Give an artist or an album to search for.</source>
        <translation>Geben Sie einen Interpreten oder ein Album für die Suche an.</translation>
    </message>
    <message numerus="yes">
        <source>%n release(s) found.</source>
        <translation>
            <numerusform>%n Veröffentlichung gefunden.</numerusform>
            <numerusform>%n Veröffentlichungen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching MusicBrainz...</source>
        <translation>MusicBrainz wird durchsucht...</translation>
    </message>
    <message>
        <source>Reading the release from MusicBrainz...</source>
        <translation>Die Veröffentlichung wird von MusicBrainz gelesen...</translation>
    </message>
    <message>
        <source>Reading the front cover from the Cover Art Archive...</source>
        <translation>Das Front-Cover wird vom Cover Art Archive gelesen...</translation>
    </message>
    <message>
        <source>The Cover Art Archive has no front cover of this release.</source>
        <translation>Das Cover Art Archive hat kein Front-Cover dieser Veröffentlichung.</translation>
    </message>
    <message>
        <source>Matched %1 of %2 files by %3.</source>
        <translation>%1 von %2 Dateien nach %3 zugeordnet.</translation>
    </message>
    <message>
        <source>Embed Folder Covers</source>
        <translation>Ordner-Cover einbetten</translation>
    </message>
    <message>
        <source>Extract Front Covers</source>
        <translation>Front-Cover extrahieren</translation>
    </message>
</context>
<context>
    <name>LookupDialog</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Releases found</source>
        <translation>Gefundene Veröffentlichungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Tracks of the files</source>
        <translation>Tracks der Dateien</translation>
    </message>
    <message>
        <source>&amp;Embed the front cover</source>
        <translation>Front-Cover &amp;einbetten</translation>
    </message>
    <message>
        <source>&amp;Replace a front cover the files have</source>
        <translation>Vorhandenes Front-Cover der Dateien e&amp;rsetzen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>Look Up Album</source>
        <translation>Album nachschlagen</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Interpret:</translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation>Al&amp;bum:</translation>
    </message>
    <message>
        <source>Re&amp;leases found:</source>
        <translation>&amp;Gefundene Veröffentlichungen:</translation>
    </message>
    <message>
        <source>Track of %1</source>
        <translation>Track von %1</translation>
    </message>
    <message>
        <source>(left alone)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>&amp;Tracks of the files:</source>
        <translation>&amp;Tracks der Dateien:</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Front-Cover</translation>
    </message>
    <message>
        <source>Embed the front cover</source>
        <translation>Front-Cover einbetten</translation>
    </message>
    <message>
        <source>Replace a front cover the files have</source>
        <translation>Vorhandenes Front-Cover der Dateien ersetzen</translation>
    </message>
    <message>
        <source>Lookup progress</source>
        <translation>Fortschritt der Suche</translation>
    </message>
    <message>
        <source>Lookup status</source>
        <translation>Status der Suche</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disc %1, %2. %3</source>
        <translation>CD %1, %2. %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No front cover</source>
        <translation>Kein Front-Cover</translation>
    </message>
</context>
<context>
    <name>LyricsPage</name>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
</context>
<context>
    <name>LyricsPictureCommands</name>
    <message>
        <source>There is no picture: choose one with &quot;Load Picture&quot; first.</source>
        <translation>Es gibt kein Bild: Wählen Sie zuerst eines mit „Bild laden“.</translation>
    </message>
    <message>
        <source>The picture could not be written to a temporary file.</source>
        <translation>Das Bild konnte nicht in eine temporäre Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>
No program could open this picture.</source>
        <translation>
Kein Programm konnte dieses Bild öffnen.</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Pictures (%1);;All Files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Remove the picture of type &quot;%2&quot; from %1</source>
        <translation>Das Bild vom Typ „%2“ aus %1 entfernen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The settings file&apos;s ID3v1 code page &apos;%1&apos; is unknown; ID3v1 tags are read as windows-1252.</source>
        <translation>Die ID3v1-Codepage &apos;%1&apos; der Einstellungsdatei ist unbekannt; ID3v1-Tags werden als windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>Quorvel Tag Editor</source>
        <translation>Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>ID3v1.1</source>
        <translation>ID3v1.1</translation>
    </message>
    <message>
        <source>ID3v2.x</source>
        <translation>ID3v2.x</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>MPEG info</source>
        <translation>MPEG-Info</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Write Tags</source>
        <translation>Tags schreiben</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remove Tags</source>
        <translation>Tags entfernen</translation>
    </message>
    <message>
        <source>Clean Filenames</source>
        <translation>Dateinamen bereinigen</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>The settings could not be read: </source>
        <translation>Die Einstellungen konnten nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The settings could not be saved: </source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View Allmusic Info for</source>
        <translation>Allmusic-&amp;Infos anzeigen zu</translation>
    </message>
    <message>
        <source>&amp;Open Directory...	Ctrl+O</source>
        <translation>Ordner &amp;öffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Include &amp;Subfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Play	Ctrl+Enter</source>
        <translation>&amp;Abspielen	Ctrl+Enter</translation>
    </message>
    <message>
        <source>En&amp;queue in Player	Ctrl+Q</source>
        <translation>Im Player &amp;einreihen	Ctrl+Q</translation>
    </message>
    <message>
        <source>Open File &amp;Location	Ctrl+L</source>
        <translation>Datei&amp;speicherort öffnen	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Rename File	F2 or Ctrl+R</source>
        <translation>Datei umbe&amp;nennen	F2 oder Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Delete File	F9</source>
        <translation>Datei &amp;löschen	F9</translation>
    </message>
    <message>
        <source>&amp;Exit	 Alt+F4</source>
        <translation>&amp;Beenden	 Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Write Tags	F3 or Ctrl+W</source>
        <translation>Tags &amp;schreiben	F3 oder Ctrl+W</translation>
    </message>
    <message>
        <source>Re&amp;move Tags	Ctrl+Del</source>
        <translation>Tags &amp;entfernen	Ctrl+Del</translation>
    </message>
    <message>
        <source>Correct &amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung korrigieren</translation>
    </message>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Select &amp;All Fields</source>
        <translation>&amp;Alle Felder auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None of the Fields</source>
        <translation>&amp;Keines der Felder auswählen</translation>
    </message>
    <message>
        <source>&amp;Invert Field Selection</source>
        <translation>Feldauswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Select All Files	Ctrl+A</source>
        <translation>Alle Dateien auswählen	Ctrl+A</translation>
    </message>
    <message>
        <source>Invert Selection	Ctrl+I</source>
        <translation>Auswahl umkehren	Ctrl+I</translation>
    </message>
    <message>
        <source>ID3v&amp;1.1	Ctrl+1</source>
        <translation>ID3v&amp;1.1	Ctrl+1</translation>
    </message>
    <message>
        <source>ID3v&amp;2.x	Ctrl+2</source>
        <translation>ID3v&amp;2.x	Ctrl+2</translation>
    </message>
    <message>
        <source>&amp;Lyrics	Ctrl+3</source>
        <translation>&amp;Liedtext	Ctrl+3</translation>
    </message>
    <message>
        <source>&amp;Picture	Ctrl+4</source>
        <translation>&amp;Bild	Ctrl+4</translation>
    </message>
    <message>
        <source>Switch Window Focus	F4</source>
        <translation>Fensterfokus wechseln	F4</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>&amp;Aktualisieren	F5</translation>
    </message>
    <message>
        <source>Copy ID3v1.1----&gt; ID3v&amp;2.x	F6</source>
        <translation>ID3v1.1----&gt; ID3v&amp;2.x kopieren	F6</translation>
    </message>
    <message>
        <source>Copy ID3v&amp;1.1&lt;---- ID3v2.x	F7</source>
        <translation>ID3v&amp;1.1&lt;---- ID3v2.x kopieren	F7</translation>
    </message>
    <message>
        <source>&amp;Synchronize Tags	F8</source>
        <translation>Tags &amp;synchronisieren	F8</translation>
    </message>
    <message>
        <source>Correct Case of &amp;Tags	Ctrl+T</source>
        <translation>Groß-/Kleinschreibung der &amp;Tags korrigieren	Ctrl+T</translation>
    </message>
    <message>
        <source>Clean ID3v1.1 Tags	Ctrl+K</source>
        <translation>ID3v1.1-Tags bereinigen	Ctrl+K</translation>
    </message>
    <message>
        <source>&amp;Repair Text Encodings...</source>
        <translation>Text&amp;kodierungen reparieren...</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <translation>&amp;Ordner anlegen</translation>
    </message>
    <message>
        <source>&amp;Export Data...</source>
        <translation>Daten &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Interpret</translation>
    </message>
    <message>
        <source>Al&amp;bum</source>
        <translation>Al&amp;bum</translation>
    </message>
    <message>
        <source>&amp;Title/Song</source>
        <translation>&amp;Titel/Lied</translation>
    </message>
    <message>
        <source>Remove All &amp;Non-ID3 Tags	Ctrl+Shift+Del</source>
        <translation>Alle Nicht-ID3-Tags ent&amp;fernen	Ctrl+Shift+Del</translation>
    </message>
    <message>
        <source>Look Up &amp;Album...</source>
        <translation>&amp;Album nachschlagen...</translation>
    </message>
    <message>
        <source>Embed &amp;Folder Covers</source>
        <translation>Ordner-Cover ein&amp;betten</translation>
    </message>
    <message>
        <source>E&amp;xtract Front Covers</source>
        <translation>Front-Cover e&amp;xtrahieren</translation>
    </message>
    <message>
        <source>Use &amp;Filename Format</source>
        <translation>&amp;Dateinamenformat verwenden</translation>
    </message>
    <message>
        <source>Use &amp;Directory Format</source>
        <translation>&amp;Ordnerformat verwenden</translation>
    </message>
    <message>
        <source>Format &amp;Options</source>
        <translation>&amp;Formatoptionen</translation>
    </message>
    <message>
        <source>&amp;Export Tags Options</source>
        <translation>&amp;Export-Optionen</translation>
    </message>
    <message>
        <source>&amp;Correct Case Options</source>
        <translation>Optionen für &amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Copy &amp;Tags Options</source>
        <translation>Optionen für &amp;Tags kopieren</translation>
    </message>
    <message>
        <source>Program &amp;Preferences...</source>
        <translation>&amp;Programmeinstellungen...</translation>
    </message>
    <message>
        <source>&amp;View HomePage	F1</source>
        <translation>&amp;Homepage anzeigen	F1</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Tag Editor</source>
        <translation>&amp;Über Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>C&amp;lean Filenames	Ctrl+N</source>
        <translation>Datei&amp;namen bereinigen	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Folders</source>
        <translation>&amp;Ordner</translation>
    </message>
</context>
<context>
    <name>MessageBoxNotifier</name>
    <message>
        <source>Quorvel Tag Editor</source>
        <translation>Quorvel Tag Editor</translation>
    </message>
</context>
<context>
    <name>MiscellaneousPage</name>
    <message>
        <source>Code page of ID3v1 tags</source>
        <translation>Codepage der ID3v1-Tags</translation>
    </message>
    <message>
        <source>Code page of ID3v1 tags:</source>
        <translation>Codepage der ID3v1-Tags:</translation>
    </message>
    <message>
        <source>Preserve the Last Modified Time stamp for all file operations</source>
        <translation>Den Zeitstempel der letzten Änderung bei allen Dateioperationen erhalten</translation>
    </message>
    <message>
        <source>Automatically load the last used directory when the program starts</source>
        <translation>Beim Programmstart den zuletzt verwendeten Ordner laden</translation>
    </message>
    <message>
        <source>Recurse Subdirectories</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Miscellaneous Options</source>
        <translation>Verschiedene Optionen</translation>
    </message>
    <message>
        <source>Preview renames, moves and tagging from names before anything changes</source>
        <translation>Vorschau für Umbenennen, Verschieben und Tags aus Namen zeigen, bevor sich etwas ändert</translation>
    </message>
    <message>
        <source>Player command for Enqueue:</source>
        <translation>Player-Befehl für Einreihen:</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Title/Song</source>
        <translation>Titel/Lied</translation>
    </message>
    <message>
        <source>Web search for %1 ({query} is the text):</source>
        <translation>Websuche nach %1 ({query} ist der Text):</translation>
    </message>
    <message>
        <source>Player command for Enqueue</source>
        <translation>Player-Befehl für Einreihen</translation>
    </message>
    <message>
        <source>Web search address for %1</source>
        <translation>Adresse der Websuche nach %1</translation>
    </message>
</context>
<context>
    <name>MpegInfoPanel</name>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>CRCs:</source>
        <translation>CRCs:</translation>
    </message>
    <message>
        <source>Copyrighted:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>Emphasis:</source>
        <translation>Emphasis:</translation>
    </message>
</context>
<context>
    <name>NamingCommands</name>
    <message>
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Please specify and check the directory format box</source>
        <translation>Bitte ein Ordnerformat angeben und das Feld Ordnerformat ankreuzen</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Clean Filenames</source>
        <translation>Dateinamen bereinigen</translation>
    </message>
</context>
<context>
    <name>OpenRequest</name>
    <message>
        <source>The lists show one folder at a time, so only &quot;%1&quot; is opened. Not opened:
%2</source>
        <translation>Die Listen zeigen jeweils einen Ordner, daher wird nur „%1“ geöffnet. Nicht geöffnet:
%2</translation>
    </message>
</context>
<context>
    <name>PicturePage</name>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Picture Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>32x32 pixels &apos;file icon&apos; (PNG only)</source>
        <translation>32x32 Pixel &apos;Datei-Icon&apos; (nur PNG)</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Anderes Datei-Icon</translation>
    </message>
    <message>
        <source>Cover (front)</source>
        <translation>Cover (vorne)</translation>
    </message>
    <message>
        <source>Cover (back)</source>
        <translation>Cover (hinten)</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Seite des Beihefts</translation>
    </message>
    <message>
        <source>Media (e.g. lable side of CD)</source>
        <translation>Medium (z. B. bedruckte Seite der CD)</translation>
    </message>
    <message>
        <source>Lead artist/lead performer/soloist</source>
        <translation>Hauptinterpret/Solist</translation>
    </message>
    <message>
        <source>Artist/performer</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Band/Orchestra</source>
        <translation>Band/Orchester</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Lyricist/text writer</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>Recording Location</source>
        <translation>Aufnahmeort</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Während der Aufnahme</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Während der Aufführung</translation>
    </message>
    <message>
        <source>Movie/video screen capture</source>
        <translation>Film-/Video-Standbild</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Ein bunter Fisch</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>Band/artist logotype</source>
        <translation>Logo der Band/des Interpreten</translation>
    </message>
    <message>
        <source>Publisher/Studio logotype</source>
        <translation>Logo des Verlags/Studios</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>%1 bytes, not an image that can be shown</source>
        <translation>%1 Bytes, kein darstellbares Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 bytes</source>
        <translation>%1 x %2 Pixel, %3 Bytes</translation>
    </message>
</context>
<context>
    <name>PlayerLaunch</name>
    <message>
        <source>Set another player command in Program Preferences, Miscellaneous.</source>
        <translation>Legen Sie in Programmeinstellungen, Verschiedenes einen anderen Player-Befehl fest.</translation>
    </message>
    <message>
        <source>No player command is set.
</source>
        <translation>Es ist kein Player-Befehl festgelegt.
</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; is not installed (it is not on the program path).
</source>
        <translation>Der Player „%1“ ist nicht installiert (er liegt nicht im Programmpfad).
</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>ID3v1.1 Tab</source>
        <translation>Registerkarte ID3v1.1</translation>
    </message>
    <message>
        <source>ID3v2.x Tab</source>
        <translation>Registerkarte ID3v2.x</translation>
    </message>
    <message>
        <source>ID3v1.1 Export Tags</source>
        <translation>ID3v1.1 Tags exportieren</translation>
    </message>
    <message>
        <source>ID3v2.x Export Tags</source>
        <translation>ID3v2.x Tags exportieren</translation>
    </message>
    <message>
        <source>ID3v1.1 Show/Hide Columns</source>
        <translation>ID3v1.1 Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>ID3v2.x Show/Hide Columns</source>
        <translation>ID3v2.x Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Correct Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Copy Tags</source>
        <translation>Tags kopieren</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Quorvel Tag Editor</source>
        <translation>Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Seiten der Einstellungen</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>%1 of %2 files will change.</source>
        <translation>%1 von %2 Dateien werden geändert.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Format Options...</source>
        <translation>Formatoptionen...</translation>
    </message>
    <message>
        <source>What %1 does to each file</source>
        <translation>Was %1 mit jeder Datei macht</translation>
    </message>
</context>
<context>
    <name>PreviewRunner</name>
    <message>
        <source>Status: Previewing %1 of %2 Files</source>
        <translation>Status: Vorschau für %1 von %2 Dateien</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Values written</source>
        <translation>Geschriebene Werte</translation>
    </message>
</context>
<context>
    <name>RecentFolders</name>
    <message>
        <source>Recent &amp;Folders</source>
        <translation>&amp;Zuletzt geöffnete Ordner</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No Recent Folders</source>
        <translation>Keine zuletzt geöffneten Ordner</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%L1 files</source>
        <translation>%L1 Dateien</translation>
    </message>
    <message>
        <source>Quorvel Tag Editor</source>
        <translation>Quorvel Tag Editor</translation>
    </message>
</context>
<context>
    <name>RemoveTagsCommands</name>
    <message>
        <source>Remove the ID3v1.1 tag from %1</source>
        <translation>Das ID3v1.1-Tag aus %1 entfernen</translation>
    </message>
    <message>
        <source>Remove the ID3v2 tag (everything in front of the audio) from %1</source>
        <translation>Das ID3v2-Tag (alles vor den Audiodaten) aus %1 entfernen</translation>
    </message>
    <message>
        <source>Remove all lyrics from %1</source>
        <translation>Alle Liedtexte aus %1 entfernen</translation>
    </message>
    <message>
        <source>Remove all pictures from %1</source>
        <translation>Alle Bilder aus %1 entfernen</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>The file &quot;%1&quot; could not be played: the desktop has no program set to open it.</source>
        <translation>Die Datei „%1“ konnte nicht abgespielt werden: Der Desktop hat kein Programm, das sie öffnet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened: the desktop has no program set to open it.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden: Der Desktop hat kein Programm, das ihn öffnet.</translation>
    </message>
    <message>
        <source>The player &quot;%1&quot; could not be started.</source>
        <translation>Der Player „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The search address &quot;%1&quot; is not a web address.
Set another one in the settings file.</source>
        <translation>Die Suchadresse „%1“ ist keine Webadresse.
Legen Sie in der Einstellungsdatei eine andere fest.</translation>
    </message>
</context>
<context>
    <name>ShownColumnsPage</name>
    <message>
        <source>Show Columns</source>
        <translation>Angezeigte Spalten</translation>
    </message>
    <message>
        <source>Hide Columns</source>
        <translation>Ausgeblendete Spalten</translation>
    </message>
    <message>
        <source>Select Columns to Show/Hide</source>
        <translation>Spalten zum Ein-/Ausblenden wählen</translation>
    </message>
    <message>
        <source>Use Add or Remove Buttons to add the list columns you would like to Show/Hide. To change the order of the columns shown, highlight an item and use the Up and Down buttons.</source>
        <translation>Mit den Schaltflächen Hinzufügen und Entfernen die Listenspalten wählen, die angezeigt werden sollen. Um die Reihenfolge der angezeigten Spalten zu ändern, einen Eintrag markieren und die Schaltflächen Nach oben und Nach unten verwenden.</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <source>Read and write the settings in &lt;file&gt;.</source>
        <translation>Die Einstellungen in &lt;file&gt; lesen und schreiben.</translation>
    </message>
    <message>
        <source>Quorvel Tag Editor</source>
        <translation>Quorvel Tag Editor</translation>
    </message>
    <message>
        <source>Record the batches in, and undo them from, the undo journal in &lt;folder&gt; instead of the usual one.</source>
        <translation>Die Stapelaufträge im Rückgängig-Journal in &lt;folder&gt; statt im üblichen aufzeichnen und von dort rückgängig machen.</translation>
    </message>
    <message>
        <source>A folder of MP3 files to open, or files of one folder: their folder opens with the first file current. Of several folders the first opens.</source>
        <translation>Ein Ordner mit MP3-Dateien zum Öffnen, oder Dateien eines Ordners: Ihr Ordner öffnet sich mit der ersten Datei als aktueller. Von mehreren Ordnern öffnet sich der erste.</translation>
    </message>
    <message>
        <source>--journal takes a folder.</source>
        <translation>--journal braucht einen Ordner.</translation>
    </message>
</context>
<context>
    <name>StatusDisplay</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>TagBatchCommands</name>
    <message>
        <source>Remove all non-ID3 tags (Lyrics3, APE and other tags behind the audio) from %1</source>
        <translation>Alle Nicht-ID3-Tags (Lyrics3, APE und andere Tags hinter den Audiodaten) aus %1 entfernen</translation>
    </message>
    <message>
        <source>Remove the padding spaces from the ID3v1.1 tag fields of %1</source>
        <translation>Die Füllleerzeichen aus den ID3v1.1-Feldern von %1 entfernen</translation>
    </message>
    <message>
        <source>Correct Case of Tags</source>
        <translation>Groß-/Kleinschreibung der Tags korrigieren</translation>
    </message>
</context>
<context>
    <name>TagCommands</name>
    <message>
        <source>
(and %1 more files; see the Status column)</source>
        <translation>
(und %1 weitere Dateien; siehe Spalte Status)</translation>
    </message>
    <message>
        <source>Write Tags</source>
        <translation>Tags schreiben</translation>
    </message>
</context>
<context>
    <name>TagPage</name>
    <message>
        <source>Not written to every file: the Status column says why. Write Tags tries again.</source>
        <translation>Nicht in jede Datei geschrieben: Die Spalte Status nennt den Grund. Tags schreiben versucht es erneut.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>(different values)</source>
        <translation>(verschiedene Werte)</translation>
    </message>
    <message>
        <source>Write this field</source>
        <translation>Dieses Feld schreiben</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Schreibung</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>%1 schreiben</translation>
    </message>
</context>
<context>
    <name>TrackListModel</name>
    <message>
        <source>In the filter: %1</source>
        <translation>Im Filter: %1</translation>
    </message>
</context>
<context>
    <name>TrackListView</name>
    <message>
        <source>ID3v1.1 list of files</source>
        <translation>ID3v1.1-Dateiliste</translation>
    </message>
    <message>
        <source>ID3v2.x list of files</source>
        <translation>ID3v2.x-Dateiliste</translation>
    </message>
    <message>
        <source>Path of the current file</source>
        <translation>Pfad der aktuellen Datei</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>&amp;Undo %1 (1 file)</source>
        <translation>&amp;Rückgängig: %1 (1 Datei)</translation>
    </message>
    <message>
        <source>&amp;Undo %1 (%L2 files)</source>
        <translation>&amp;Rückgängig: %1 (%L2 Dateien)</translation>
    </message>
    <message>
        <source>batch %1 (&quot;%2&quot;)</source>
        <translation>Stapel %1 („%2“)</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 (&quot;%2&quot; of %3, %n file(s))</source>
        <translation>
            <numerusform>Stapel %1 („%2“ vom %3, %n Datei)</numerusform>
            <numerusform>Stapel %1 („%2“ vom %3, %n Dateien)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; (batch %2) is not undone: %n later batch(es) changed its files since. Undo them first:
%3</source>
        <translation>
            <numerusform>„%1“ (Stapel %2) wird nicht rückgängig gemacht: %n späterer Stapel hat seine Dateien seitdem geändert. Machen Sie ihn zuerst rückgängig:
%3</numerusform>
            <numerusform>„%1“ (Stapel %2) wird nicht rückgängig gemacht: %n spätere Stapel haben seine Dateien seitdem geändert. Machen Sie sie zuerst rückgängig:
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more folder(s)</source>
        <translation>
            <numerusform> und %n weiterer Ordner</numerusform>
            <numerusform> und %n weitere Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo &quot;%1&quot; of %2?</source>
        <translation>„%1“ vom %2 rückgängig machen?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be put back as they were before it.</source>
        <translation>
            <numerusform>%n Datei wird so zurückgesetzt, wie sie davor war.</numerusform>
            <numerusform>%n Dateien werden so zurückgesetzt, wie sie davor waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1 will be put back as they were before it.</source>
        <translation>
            <numerusform>%n Datei in %1 wird so zurückgesetzt, wie sie davor war.</numerusform>
            <numerusform>%n Dateien in %1 werden so zurückgesetzt, wie sie davor waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the batch</source>
        <translation>Den Stapel rückgängig machen</translation>
    </message>
    <message>
        <source>Keep the files as they are</source>
        <translation>Die Dateien so lassen, wie sie sind</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>The last batch is still running; it can be undone once it ends.</source>
        <translation>Der letzte Stapel läuft noch; er kann rückgängig gemacht werden, sobald er endet.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of &quot;%1&quot;: %n file(s) put back.</source>
        <translation>
            <numerusform>Rückgängig von „%1“: %n Datei zurückgesetzt.</numerusform>
            <numerusform>Rückgängig von „%1“: %n Dateien zurückgesetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) left as they are.</source>
        <translation>
            <numerusform>%n Datei bleibt, wie sie ist.</numerusform>
            <numerusform>%n Dateien bleiben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>The undo was stopped; run it again to undo the rest.</source>
        <translation>Das Rückgängigmachen wurde angehalten; starten Sie es erneut, um den Rest rückgängig zu machen.</translation>
    </message>
    <message>
        <source>What was put back could not be made durable (%1); the batch stays in the journal, so run Undo again.</source>
        <translation>Was zurückgesetzt wurde, konnte nicht dauerhaft gespeichert werden (%1); der Stapel bleibt im Journal, führen Sie Rückgängig daher erneut aus.</translation>
    </message>
    <message>
        <source>Put back: %1</source>
        <translation>Zurückgesetzt: %1</translation>
    </message>
    <message>
        <source>Not undone: %1</source>
        <translation>Nicht rückgängig gemacht: %1</translation>
    </message>
</context>
<context>
    <name>UndoResultDialog</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>What the undo did</source>
        <translation>Was das Rückgängigmachen getan hat</translation>
    </message>
    <message>
        <source>Files put back and files left as they were</source>
        <translation>Zurückgesetzte und unveränderte Dateien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserGuideWindow</name>
    <message>
        <source>Quorvel Tag Editor User Guide</source>
        <translation>Benutzerhandbuch von Quorvel Tag Editor</translation>
    </message>
</context>
</TS>
