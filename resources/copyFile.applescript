-- Copies each source file onto its destination, asking for an administrator's
-- password because it runs when the bundle's folder is not writable for the user.
-- The parameters come in pairs: source, destination, as shell-quoted POSIX paths.
-- Returns "" when every copy was made, else the error text.
on run argv
	set pairCount to (count of argv) div 2
	if pairCount is 0 or (count of argv) mod 2 is not 0 then return "copyFile expects pairs of source and destination paths."
	set commandText to ""
	repeat with i from 1 to (count of argv) by 2
		set sourcePath to item i of argv
		set destinationPath to item (i + 1) of argv
		if commandText is not "" then set commandText to commandText & " && "
		-- A folder at the destination would take the copy inside it: refuse it. Joined
		-- with && so that any failed copy fails the whole run.
		set commandText to commandText & "[ ! -d " & destinationPath & " ] && /bin/cp -f " & sourcePath & " " & destinationPath
	end repeat
	try
		do shell script commandText with administrator privileges
		return ""
	on error errorText number errorNumber
		if errorText is "" then set errorText to "copyFile failed (" & errorNumber & ")."
		return errorText
	end try
end run
