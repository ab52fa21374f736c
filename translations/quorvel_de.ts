<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EncodingRepairCommands</name>
    <message>
        <source>Status: Previewing %1 of %2 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mis-encoded text was found in the selected files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodingRepairDialog</name>
    <message>
        <source>Repair Text Encodings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields to repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3v1 tags are read in the code page of Program Preferences, Miscellaneous; choose %1 there to read this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page of %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the fields to rewrite as Unicode; choose another code page for a field that does not read right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair the ticked fields</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>The export could not be written:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported: the file name must end in .txt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 to
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterCommands</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter (Ctrl+F): words, artist:abba, year:1970..1979, missing:year, -live, a | b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the files the filter finds; Esc clears it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed filter: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCommands</name>
    <message>
        <source>%1 - Quorvel Tag Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Id3v1CodePageSwitch</name>
    <message>
        <source>The code page &apos;%1&apos; is unknown; ID3v1 tags stay read as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupCommands</name>
    <message>
        <source>The MusicBrainz and Cover Art Archive addresses of the settings (keys &quot;musicbrainzserver&quot; and &quot;coverartserver&quot;) must be http or https addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give an artist or an album to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n release(s) found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Searching MusicBrainz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the release from MusicBrainz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the front cover from the Cover Art Archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cover Art Archive has no front cover of this release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched %1 of %2 files by %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed Folder Covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Front Covers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupDialog</name>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Releases found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks of the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embed the front cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace a front cover the files have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Al&amp;bum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;leases found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(left alone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tracks of the files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed the front cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace a front cover the files have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookup status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc %1, %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No front cover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The settings file&apos;s ID3v1 code page &apos;%1&apos; is unknown; ID3v1 tags are read as windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MiscellaneousPage</name>
    <message>
        <source>Code page of ID3v1 tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page of ID3v1 tags:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>The file &quot;%1&quot; could not be played: the desktop has no program set to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened: the desktop has no program set to open it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagPage</name>
    <message>
        <source>Not written to every file: the Status column says why. Write Tags tries again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
